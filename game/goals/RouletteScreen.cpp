// The daily prize wheel's screen.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/art/UiArt.h"
#include "game/goals/DailyRewardRoulette.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"
#include "game/goals/PickerWheel.h"
#include "game/goals/RouletteCatalogue.h"
#include "game/ui/ShellArt.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pofo::goals_ui;

namespace {

// Width and height of the wheel. The covers made by Overlay are 60 smaller, which leaves 30 free
// all round.
constexpr float kWheel = 720.f;
// From the wheel's centre to the centre of a piece's slot. A slot is 190 high, so it reaches from
// 133 to 323, inside the wheel's radius of 360.
constexpr float kPieceRadius = 228.f;

// The amount under a piece's icon.
std::string PieceCaption(const WheelPiece& piece) {
    // "MONEY50" reads "50" and "XP20" reads "20 XP"; an icon that names no prize gets an empty
    // caption.
    auto prize = piece.prize();
    if (!prize) return "";
    if (prize->kind == WheelPrize::Kind::Potion) return "";  // the flask says it
    return std::to_string(prize->number) + (prize->kind == WheelPrize::Kind::Experience ? " XP" : "");
}

// Puts the pieces on the disc's slots, spread evenly around the circle. The slots are found by the
// names BuildRouletteScreen gives them, "Piece0" to "Piece7", so the names and the count of 8 must
// agree in both places. Slots without a piece are hidden.
void ShowPieces(GameObject& disc, const std::vector<WheelPiece>& pieces) {
    // Avoids dividing by zero. With no pieces the loop hides the slots before it would use step.
    const float step = pieces.empty() ? 0.f : 360.f / float(pieces.size());
    for (size_t i = 0; i < 8; ++i) {
        engine::Transform* found = disc.transform().Find("Piece" + std::to_string(i));
        if (!found) continue;
        GameObject* slot = &found->gameObject();
        slot->SetActive(i < pieces.size());
        if (i >= pieces.size()) continue;
        // Sine gives x and cosine gives y, so the angle starts at the top and grows clockwise.
        // With eight pieces step is 45, which puts piece 2 at 90 degrees, at (228, 0), right of
        // the centre.
        const float a = float(i) * step * 3.14159265f / 180.f;
        RectTransform* rt = RectTransform::Of(*slot);
        rt->SetAnchoredPosition({kPieceRadius * std::sin(a), kPieceRadius * std::cos(a)});
        // Each piece leans with its slice, reading outwards.
        slot->transform().SetLocalEulerAngles({0, 0, -float(i) * step});
        // A missing child is skipped, but one that is found must carry its Image or Text, since
        // the component is used without a test.
        if (auto* icon = slot->transform().Find("Icon"))
            icon->gameObject().GetComponent<engine::ui::Image>()->SetDrawing(art::PrizeIcon(pieces[i].iconName));
        if (auto* caption = slot->transform().Find("Caption"))
            caption->gameObject().GetComponent<engine::ui::Text>()->SetText(PieceCaption(pieces[i]));
    }
}

// Adds a tinted disc centred on the wheel. It hangs from the wheel and not from its "Disc" child,
// so turning the disc does not turn the cover.
GameObject& Overlay(GameObject& wheel, const char* name, Color color) {
    RectTransform& rt = Place(wheel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWheel - 60, kWheel - 60});
    ArtImage(rt.gameObject(), art::SolidDisc()).color = color;
    return rt.gameObject();
}

}  // namespace

// Builds the roulette's screen under the canvas and wires it up. The DailyRewardRoulette on the
// root receives the catalogue's data and pointers to the objects it works with, while the
// PickerWheel reports its pieces through a callback. The button handlers hold plain pointers to
// these components, so they must not be called once the screen's objects are gone.
GameObject& BuildRouletteScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Roulette", "RULETA DIARIA", {980, 1560}, colors::Title);
    GameObject& card = *s.card;
    auto& roulette = s.root->AddComponent<DailyRewardRoulette>();
    const RouletteCatalogue& catalogue = RouletteCatalogue::Current();
    // After a refused file the catalogue is empty; the screen is still built and the roulette
    // receives empty lists.
    roulette.wheelPieces = catalogue.wheelPieces;
    roulette.prizePotions = catalogue.prizePotions;
    roulette.shopName = catalogue.shopName;
    roulette.panel = s.panel;

    TextAt(card, "Hint", {0.5f, 1}, {0, -156}, {860, 64}, "Gira gratis, reclama tu premio por 1 ticket", Ink(40.f));

    RectTransform& wheel = Place(card, "Wheel", {0.5f, 1}, {0.5f, 1}, {0, -262}, {kWheel, kWheel});
    RectTransform& disc = Fill(wheel.gameObject(), "Disc");
    ArtImage(disc.gameObject(), art::WheelDisc(8));
    // The coin icon and the empty caption are placeholders until onPiecesChanged brings the real
    // pieces. "Icon" and "Caption" are the names ShowPieces looks for, so a child renamed only
    // here would keep its placeholder.
    for (int i = 0; i < 8; ++i) {
        RectTransform& piece = Place(disc.gameObject(), "Piece" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 190});
        RectTransform& icon = Place(piece.gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, 0}, {124, 124});
        ArtImage(icon.gameObject(), art::CoinIcon());
        LabelStyle caption;
        caption.size = 38.f;
        TextAt(piece.gameObject(), "Caption", {0.5f, 0}, {0, 30}, {170, 56}, "", caption);
    }
    auto& picker = wheel.gameObject().AddComponent<PickerWheel>();
    picker.wheelCircle = &disc.transform();
    GameObject* discObject = &disc.gameObject();
    // The slots are filled only through this callback, so it has to be in place before the picker
    // announces its pieces.
    picker.onPiecesChanged = [discObject](const std::vector<WheelPiece>& pieces) { ShowPieces(*discObject, pieces); };
    roulette.pickerWheel = &picker;
    // The hub and the pointer are children of the wheel, not of the disc, so they stay still while
    // the disc turns beneath them.
    RectTransform& hub = Place(wheel.gameObject(), "Hub", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    ArtImage(hub.gameObject(), art::WheelHub());
    RectTransform& pointer = Place(wheel.gameObject(), "Pointer", {0.5f, 1}, {0.5f, 0.5f}, {0, -6}, {120, 120});
    ArtImage(pointer.gameObject(), art::WheelPointer());

    // Both covers share one tint, with alpha 0.45 here and 0.7 for the finished state, so the
    // wheel shows through this one more clearly.
    roulette.lockRoulette = &Overlay(wheel.gameObject(), "Lock", Color{0.15f, 0.08f, 0.3f, 0.45f});
    GameObject& done = Overlay(wheel.gameObject(), "Done", Color{0.15f, 0.08f, 0.3f, 0.7f});
    RectTransform& check = Place(done, "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {200, 200});
    ArtImage(check.gameObject(), art::CheckIcon());
    LabelStyle doneStyle;
    doneStyle.size = 60.f;
    TextAt(done, "Label", {0.5f, 0.5f}, {0, -110}, {560, 150}, "PREMIO RECLAMADO!\nVuelve mañana", doneStyle);
    roulette.definitiveLockedRoulette = &done;

    // The wheel's top is at -262 and it is 720 high, so its middle lies at -262 - 360 = -622. This
    // panel is placed by its own centre and so sits over the middle of the wheel; if the wheel
    // moves or changes size, this number must follow.
    RectTransform& reveal = Place(card, "Reveal", {0.5f, 1}, {0.5f, 0.5f}, {0, -622}, {560, 470});
    PanelImage(reveal.gameObject(), colors::Cream, 56.f);
    TextAt(reveal.gameObject(), "Title", {0.5f, 1}, {0, -56}, {500, 90}, "GANASTE!", [] {
        LabelStyle t;
        t.size = 72.f;
        t.color = colors::Green;
        return t;
    }());
    RectTransform& prize = Place(reveal.gameObject(), "Prize", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    roulette.prizeReveal = &ArtImage(prize.gameObject(), art::CoinIcon());
    roulette.prizeRevealText = &TextAt(reveal.gameObject(), "Amount", {0.5f, 0}, {0, 70}, {520, 80}, "", Ink(56.f));

    DailyRewardRoulette* r = &roulette;
    auto& spin = SmallButton(card, "SpinButton", {0.5f, 0}, {0, 330}, {520, 170}, colors::Green, "GIRAR!", 78.f);
    GameObject* spinObject = &spin.gameObject();
    PickerWheel* wheelWidget = &picker;
    // The button goes while the wheel turns; the landing shows the claim buttons.
    spin.onClick.AddListener([wheelWidget, spinObject] {
        // A press during a spin is dropped, so it cannot start a second one.
        if (wheelWidget->isSpinning()) return;
        wheelWidget->Spin();
        // Asked again because the button should go only if the spin did begin; otherwise it stays
        // for another try.
        if (wheelWidget->isSpinning()) spinObject->SetActive(false);
    });
    roulette.spinButton = &spin.gameObject();
    // The two claim buttons are 420 wide and centred 225 to each side of the middle, which leaves
    // a gap of 30 between them.
    auto& claim = SmallButton(card, "ClaimButton", {0.5f, 0}, {-225, 330}, {420, 150}, colors::Green, "RECLAMAR", 54.f);
    claim.onClick.AddListener([r] { r->ClaimPrize(); });
    // Centred 20 in and 10 down from the button's top right corner, so with a size of 86 part of
    // the ticket hangs over the edge.
    RectTransform& cost = Place(claim.gameObject(), "Ticket", {1, 1}, {0.5f, 0.5f}, {-20, -10}, {86, 86});
    ArtImage(cost.gameObject(), art::TicketIcon());
    auto& twice = SmallButton(card, "ClaimX2Button", {0.5f, 0}, {225, 330}, {420, 150}, colors::Orange, "", 54.f);
    twice.onClick.AddListener([r] { r->ClaimDoublePrize(); });
    RectTransform& adMark = Place(twice.gameObject(), "AdIcon", {0, 0.5f}, {0, 0.5f}, {26, 8}, {84, 84});
    ArtImage(adMark.gameObject(), art::AdIcon());
    RectTransform& twiceLabel = Fill(twice.gameObject(), "Label");
    // The 110 on the left matches where the ad icon ends, 26 + 84, so the text starts beside the
    // icon and not under it.
    twiceLabel.Stretch(110, 24, 20, 10);
    LabelStyle twiceStyle;
    twiceStyle.size = 54.f;
    Label(twiceLabel.gameObject(), "RECLAMAR x2", twiceStyle);
    auto& retry = SmallButton(card, "RetryButton", {0.5f, 0}, {0, 170}, {420, 120}, colors::Sky, "REINTENTAR", 46.f);
    retry.onClick.AddListener([r] { r->Retry(); });
    // Retry is grouped with the two claims, while the refusal button goes into a field of its own
    // and can be handled apart from them.
    roulette.claimPrizeButtons = {&claim.gameObject(), &twice.gameObject(), &retry.gameObject()};
    auto& noThanks = SmallButton(card, "NoThanksButton", {0.5f, 0}, {0, 56}, {380, 96}, colors::Rose, "NO GRACIAS", 40.f);
    noThanks.onClick.AddListener([r] { r->ClosePanel(); });
    roulette.noThanksButton = &noThanks.gameObject();
    CloseButton(card, [r] { r->ClosePanel(); });
    // The picker is told its pieces in Start, once the catalogue is on the roulette.
    return *s.root;
}

}  // namespace pofo
