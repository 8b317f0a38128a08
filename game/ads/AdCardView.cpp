/*
 * Builds a full-screen card under an engine ad card's object and keeps it in step with the
 * countdown. Attach creates the canvas, the art, the countdown and a hidden close button, and
 * stores pointers to the parts that change. LateUpdate then reads the card each frame, rewrites
 * the number and swaps the countdown for the button once closing is allowed.
 */
#include "game/ads/AdCardView.h"

#include "engine/ads/AdCard.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/ui/ShellArt.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {
constexpr int kAdSorting = 200;  // above the pop-ups
}

// Each call adds another canvas, view and set of children, so it should run once per card.
void AdCardView::Attach(engine::ads::AdCard& card) {
    GameObject& root = card.gameObject();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kAdSorting;
    canvas.rectTransform();
    auto& view = root.AddComponent<AdCardView>();
    view.card_ = &card;

    RectTransform& screen = Fill(root, "Screen");
    ArtImage(screen.gameObject(), art::LoadingBackdrop(), true);
    RectTransform& tag = Place(screen.gameObject(), "Tag", {0, 1}, {0, 1}, {24, -24}, {330, 116});
    PanelImage(tag.gameObject(), colors::Ink, 40.f);
    LabelStyle small;
    small.size = 40.f;
    small.outline = false;
    Label(Fill(tag.gameObject(), "Label", 30).gameObject(), "ANUNCIO", small);

    RectTransform& pofo = Place(screen.gameObject(), "Pofo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {620, 620});
    ArtImage(pofo.gameObject(), art::PofoWhole()).material().EnableKeyword(art::kEyeHappy);
    RectTransform& line = Place(screen.gameObject(), "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {940, 220});
    LabelStyle big;
    big.size = 76.f;
    Label(line.gameObject(), "¡Gracias por cuidar de Pofo!", big);

    RectTransform& timer = Place(screen.gameObject(), "Countdown", {1, 1}, {1, 1}, {-30, -30}, {130, 130});
    PanelImage(timer.gameObject(), colors::Cream, 65.f);
    LabelStyle number;
    number.size = 60.f;
    number.color = colors::Ink;
    number.outline = false;
    view.countdown_ = &Label(Fill(timer.gameObject(), "Seconds", 18).gameObject(), card.CountdownText(), number);

    // Shares the countdown's anchor, offset and size, so the button appears exactly where the
    // number was.
    RectTransform& close = Place(screen.gameObject(), "CloseButton", {1, 1}, {1, 1}, {-30, -30}, {130, 130});
    // The click handler keeps this bare pointer, so the card must live as long as the button,
    // which sits under the card's own object.
    engine::ads::AdCard* c = &card;
    ArtButton(close.gameObject(), colors::Rose, "X", 64.f).onClick.AddListener([c] { c->Close(); });
    view.close_ = &close.gameObject();
    close.gameObject().SetActive(false);
}

void AdCardView::LateUpdate() {
    if (!card_) return;
    const bool done = card_->closeButtonVisible();
    if (close_) close_->SetActive(done);
    if (countdown_) {
        countdown_->SetText(card_->CountdownText());
        // Switches the label's parent, so that the panel behind the number disappears with it.
        countdown_->gameObject().parentObject()->SetActive(!done);
    }
}

}  // namespace pofo
