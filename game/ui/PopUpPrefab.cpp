/*
 * Builds the pop-up's object tree in code and fills in the manager's pointers, so that ShowPopUp
 * finds its texts, buttons and panel ready. Both looks of the main button hang under one Button
 * and push their labels into the same list, so they share clicks and text. The finished tree is
 * switched off at the end, because an active popUp counts as a visible one.
 */
#include "game/ui/PopUpPrefab.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/UiArt.h"
#include "game/ui/ArtButtonLook.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/ShellArt.h"
#include "game/ui/ShellContent.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

constexpr int kPopUpSorting = 100;

// One look of the main button: a raised face with the label (and the ad mark).
GameObject& ButtonLook(GameObject& button, const char* name, Color color, bool ad, std::vector<engine::ui::Text*>& texts) {
    RectTransform& look = Fill(button, name);
    auto& face = ArtImage(look.gameObject(), art::ButtonBackground(), true);
    face.material().SetColor(art::kUiColor, color);
    look.gameObject().AddComponent<ArtButtonLook>().face = &face;
    // Turns the art's lip share into units for the 170-unit height that BuildPopUpCanvas gives the
    // button; the two numbers must change together.
    float lip = art::ButtonLipShare() * 170.f;
    if (ad) {
        // Raised by half the lip, which centres the icon on the face and not on the whole button.
        RectTransform& icon = Place(look.gameObject(), "AdIcon", {0, 0.5f}, {0, 0.5f}, {34, lip * 0.5f}, {100, 100});
        ArtImage(icon.gameObject(), art::AdIcon());
    }
    RectTransform& labelRect = Fill(look.gameObject(), "Label");
    // The wider inset clears the ad mark, which ends at 34 + 100 = 134. Adding the lip keeps the
    // label on the raised face.
    labelRect.Stretch(ad ? 140.f : 24.f, 18.f + lip, 24.f, 12.f);
    LabelStyle style;
    style.size = 64.f;
    texts.push_back(&Label(labelRect.gameObject(), "Ok", style));
    return look.gameObject();
}

}  // namespace

PopUpManager& BuildPopUpCanvas(const ShellContent& content) {
    GameObject& root = GameObject::Create("PopUpCanvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kPopUpSorting;
    canvas.rectTransform();  // now, so that the children below lay out inside it
    auto& manager = root.AddComponent<PopUpManager>();
    manager.horizontalScale = content.popUpHorizontalScale;
    manager.verticalScale = content.popUpVerticalScale;

    RectTransform& popUp = Fill(root, "PopUp");
    SolidImage(popUp.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.62f});
    RectTransform& frame = Fill(popUp.gameObject(), "Frame");
    RectTransform& panel = Place(frame.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {920, 800});
    PanelImage(panel.gameObject(), colors::Cream, 64.f);

    RectTransform& title = Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -56}, {760, 130});
    LabelStyle titleStyle;
    titleStyle.size = 76.f;
    titleStyle.color = colors::Title;
    manager.title = &Label(title.gameObject(), "", titleStyle);

    RectTransform& message = Place(panel.gameObject(), "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {760, 330});
    LabelStyle messageStyle;
    messageStyle.size = 54.f;
    messageStyle.color = colors::Ink;
    messageStyle.outline = false;
    messageStyle.bold = false;
    manager.message = &Label(message.gameObject(), "", messageStyle);

    RectTransform& ok = Place(panel.gameObject(), "OkButton", {0.5f, 0}, {0.5f, 0}, {0, 64}, {600, 170});
    auto& button = ok.gameObject().AddComponent<engine::ui::Button>();
    button.transition = engine::ui::Selectable::Transition::Scale;
    button.pressedScale = 0.94f;
    // Both looks start active; ShowPopUp leaves one of them on, according to okButtonIsAd, before
    // it makes the tree visible.
    manager.normalButtonAppereance = &ButtonLook(ok.gameObject(), "Normal", colors::Green, false, manager.buttonText);
    manager.adButtonAppereance = &ButtonLook(ok.gameObject(), "Ad", colors::Orange, true, manager.buttonText);
    button.SetTargetGraphic(manager.normalButtonAppereance->GetComponent<engine::ui::Image>());
    manager.button = &button;

    // Centred 44 units in from the panel's top right corner, the 124-unit button overhangs both
    // edges by 62 - 44 = 18.
    RectTransform& close = Place(panel.gameObject(), "CloseButton", {1, 1}, {0.5f, 0.5f}, {-44, -44}, {124, 124});
    manager.closeButton = &ArtButton(close.gameObject(), colors::Rose, "X", 64.f);

    manager.popUp = &popUp.gameObject();
    // Set here so that the panel does not depend on Awake's lookup, which finds nothing if it runs
    // before popUp is assigned. It must remain the node that ShowPopUp may scale from zero, with
    // the dim backdrop outside it.
    manager.popUpRealPanel = &panel.transform();
    popUp.gameObject().SetActive(false);
    return manager;
}

}  // namespace pofo
