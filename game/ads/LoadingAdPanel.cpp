/*
 * Builds the panel's objects under the banner's own object and hands the banner the two it drives,
 * the text setter and the cancel button. The banner writes its counter through the setter and
 * switches the button by the same counter. A press on the button comes back to the banner as
 * CancelAd.
 */
#include "game/ads/LoadingAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/UnscaledSpin.h"
#include "game/ui/ShellArt.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTextSetter.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {
constexpr int kLoadingAdSorting = 150;  // over the pop-ups (an offer may stay open behind it), under the ad card
}

void DressLoadingAdPanel(LoadingAdBanner& banner) {
    GameObject& root = banner.gameObject();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kLoadingAdSorting;
    canvas.rectTransform();  // now, so that the children below lay out inside it

    // Takes every touch: the game is frozen while an ad is fetched.
    SolidImage(Fill(root, "Dim").gameObject(), Color{0.12f, 0.06f, 0.22f, 0.72f});
    RectTransform& card = Place(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {760, 700});
    PanelImage(card.gameObject(), colors::Cream, 64.f);

    RectTransform& spinner = Place(card.gameObject(), "Spinner", {0.5f, 1}, {0.5f, 0.5f}, {0, -170}, {220, 220});
    ArtImage(spinner.gameObject(), art::Spinner());
    spinner.gameObject().AddComponent<UnscaledSpin>();
    // A sibling of the spinner, not its child, so it stays upright while the ring turns. At the
    // same point, 120 wide against 220, it leaves 50 on each side.
    RectTransform& mark = Place(card.gameObject(), "AdMark", {0.5f, 1}, {0.5f, 0.5f}, {0, -170}, {120, 120});
    ArtImage(mark.gameObject(), art::AdIcon());

    RectTransform& label = Place(card.gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {660, 190});
    LabelStyle style;
    style.size = 62.f;
    style.color = colors::Ink;
    style.outline = false;
    // The 0 matches the banner's starting counter, so the first Refresh does not change the label.
    auto& text = Label(label.gameObject(), banner.loadingTextString + "0", style);
    text.lineSpacing = 1.1f;
    auto& setter = label.gameObject().AddComponent<UiTextSetter>();
    setter.target = &text;
    banner.loadingText = &setter;

    RectTransform& cancel = Place(card.gameObject(), "CancelButton", {0.5f, 0}, {0.5f, 0}, {0, 56}, {440, 150});
    // The listener keeps a Ref and tests it, so a press after the banner is gone does nothing.
    engine::Ref<LoadingAdBanner> owner(&banner);
    LocalizedArtButton(cancel.gameObject(), colors::Rose, "button_cancel", 58.f).onClick.AddListener([owner] {
        if (owner) owner->CancelAd();
    });
    cancel.gameObject().SetActive(false);
    banner.cancelButton = &cancel.gameObject();
}

}  // namespace pofo
