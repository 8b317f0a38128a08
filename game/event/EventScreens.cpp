/*
 * Builds the event's interface as trees of objects under two canvases, one for the displays and
 * one for fades. Each builder lays out rects, adds pictures, labels and buttons, then hands back
 * what the game must change later: through an EventHud, through fields of the menu, panel or
 * gather object passed in, or through a returned group and an out pointer. Apart from the start
 * screen, every screen and display root is left inactive, so a caller has to activate it. The
 * controllers passed in must outlive the buttons, whose listeners keep raw pointers to them.
 */
#include "game/event/EventScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/event/EventArt.h"
#include "game/event/EventContent.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SquidGameInterPanel.h"
#include "game/event/SquidGameMenu.h"
#include "game/event/SquidGameTimeToGameOver.h"
#include "game/ui/InstantButton.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// The accent shared by titles and main buttons; BuildWinPanel repeats its hex value inside a text,
// so the two have to change together.
constexpr engine::Color kBlood = engine::Color::Hex(0xF0386B);
// Sorting orders of the two canvases. The wide gap leaves room for canvases that must lie above
// the displays but below the fades.
constexpr int kHudSorting = 40, kOverlaySorting = 120;

// Sets size and colour only; the other LabelStyle fields keep their defaults.
LabelStyle Style(float size, engine::Color color = engine::colors::White) {
    LabelStyle s;
    s.size = size;
    s.color = color;
    return s;
}

// Creates a canvas object without a parent, so each canvas is the root of its own tree.
GameObject& CanvasRoot(const char* name, int sorting) {
    GameObject& go = GameObject::Create(name);
    auto& canvas = go.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = sorting;
    canvas.rectTransform();
    return go;
}

// Both light banners are built with this rect, so they cover one another and only one should be
// active at a time. It returns the group for fading, but the object itself starts inactive:
// raising alpha alone shows nothing.
engine::ui::CanvasGroup& Banner(GameObject& parent, const char* name, const std::string& text, engine::Color color) {
    RectTransform& rt = Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 380}, {900, 220});
    PanelImage(rt.gameObject(), color.WithAlpha(0.88f), 60.f);
    Label(Fill(rt.gameObject(), "Label", 16).gameObject(), text, Style(110.f));
    auto& group = rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
    rt.gameObject().SetActive(false);
    return group;
}

// Registers two short scale punches under string keys, and a caller has to use exactly these keys.
// The clips capture nothing and work on the target they are given, so the same function serves the
// clock and the prize number. The z part is 0, so only width and height jump.
TweenAnimation& Pop(GameObject& on) {
    auto& pop = on.AddComponent<TweenAnimation>();
    pop.clips["Pop"] = [](GameObject& target) { engine::Tweens::PunchScale(target.transform(), {0.2f, 0.2f, 0}, 0.3f); };
    pop.clips["LoseMoneyAnim"] = [](GameObject& target) { engine::Tweens::PunchScale(target.transform(), {0.15f, 0.15f, 0}, 0.25f); };
    return pop;
}

// The clock at the top of a timed challenge; it starts when its object is shown.
SquidGameTimeToGameOver& Clock(GameObject& ui, float seconds) {
    // Anchor and pivot are both the top centre, so -70 is the gap between the screen's top and the
    // box, which then reaches down to 270.
    RectTransform& rt = Place(ui, "Clock", {0.5f, 1}, {0.5f, 1}, {0, -70}, {520, 200});
    PanelImage(rt.gameObject(), engine::Color{0.05f, 0.03f, 0.08f, 0.7f}, 50.f);
    auto& timer = rt.gameObject().AddComponent<SquidGameTimeToGameOver>();
    // The same value feeds the countdown and the first text, so the box already reads the full
    // time when it appears.
    timer.secs = seconds;
    timer.timerText = &Label(Fill(rt.gameObject(), "Text", 14).gameObject(), TimeToGameOver::Format(seconds), Style(70.f));
    timer.timerAnim = &Pop(rt.gameObject());
    // The clock has its own inactive flag besides the display root's. Showing the display
    // therefore does not start the countdown; the clock must be activated separately.
    rt.gameObject().SetActive(false);
    return timer;
}

// One hidden banner style shared by the three challenge displays, returned so that the caller can
// show it on success.
GameObject& WinText(GameObject& ui) {
    RectTransform& rt = Place(ui, "WinText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {960, 260});
    PanelImage(rt.gameObject(), engine::Color::Hex(0x2FB36A, 0.92f), 70.f);
    Label(Fill(rt.gameObject(), "Label", 20).gameObject(), "¡SUPERADO!", Style(140.f));
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// A full-size, inactive parent for one challenge. Clock, light banners and win text are switched
// off individually as well, so activating this root reveals just the permanent parts such as hints
// and counters.
GameObject& HudRoot(GameObject& hud, const char* name) {
    RectTransform& rt = Fill(hud, name);
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

}  // namespace

// The initialisers follow the field order of EventCanvases, hud then overlay. Swapping them would
// put the fades beneath the displays.
EventCanvases BuildEventCanvases() {
    return {&CanvasRoot("EventCanvas", kHudSorting), &CanvasRoot("EventOverlay", kOverlaySorting)};
}

// Builds the one screen that is left active. It also fills the menu's three object pointers, so
// the menu can use them only after this call. The number of challenges and the prize are written
// into the subtitle text, whereas BuildWinPanel receives its prize as an argument.
GameObject& BuildStartScreen(GameObject& hud, SquidGameMenu& menu) {
    RectTransform& screen = Fill(hud, "StartScreen");
    SolidImage(screen.gameObject(), engine::Color{0.04f, 0.02f, 0.07f, 0.72f});
    RectTransform& emblem = Place(screen.gameObject(), "Emblem", {0.5f, 1}, {0.5f, 1}, {0, -260}, {800, 400});
    ArtImage(emblem.gameObject(), art::EventTitle());
    RectTransform& title = Place(screen.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -680}, {1000, 220});
    Label(title.gameObject(), "POFO GAMES", Style(170.f, kBlood));
    RectTransform& sub = Place(screen.gameObject(), "Subtitle", {0.5f, 1}, {0.5f, 1}, {0, -830}, {960, 170});
    Label(sub.gameObject(), "Tres desafíos. Un premio de 50.000 monedas.\nSi pierdes, tu Pofo no vuelve.", Style(50.f));
    RectTransform& pofo = Place(screen.gameObject(), "Pofo", {0.5f, 0}, {0.5f, 0}, {0, 540}, {340, 340});
    ArtImage(pofo.gameObject(), art::PofoWhole());
    RectTransform& play = Place(screen.gameObject(), "Play", {0.5f, 0}, {0.5f, 0}, {0, 330}, {620, 190});
    // The listeners copy this pointer instead of capturing the reference parameter, so they stay
    // valid after the function returns, for as long as the menu lives.
    SquidGameMenu* m = &menu;
    ArtButton(play.gameObject(), kBlood, "JUGAR", 90.f).onClick.AddListener([m] { m->PlayButton(); });
    RectTransform& exit = Place(screen.gameObject(), "Exit", {0.5f, 0}, {0.5f, 0}, {0, 150}, {420, 140});
    ArtButton(exit.gameObject(), engine::Color::Hex(0x6A5A8A), "SALIR", 64.f).onClick.AddListener([m] { m->ExitButton(); });
    menu.startScreen = &screen.gameObject();
    menu.playButton = &play.gameObject();
    menu.exitButton = &exit.gameObject();
    return screen.gameObject();
}

// Piggy and NextMinigame are both centred on the panel. The second starts inactive and empty, so
// activating the root shows the bank first and the next challenge's name only when it is switched
// on.
void BuildInterPanel(GameObject& hud, SquidGameInterPanel& panel) {
    RectTransform& root = Fill(hud, "InterPanel");
    SolidImage(root.gameObject(), engine::Color{0.04f, 0.02f, 0.07f, 0.92f});
    RectTransform& piggy = Place(root.gameObject(), "Piggy", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1100});
    RectTransform& heading = Place(piggy.gameObject(), "Heading", {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 140});
    Label(heading.gameObject(), "PREMIO ACUMULADO", Style(76.f, kBlood));
    RectTransform& bank = Place(piggy.gameObject(), "Bank", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {840, 700});
    RectTransform& fill = Fill(bank.gameObject(), "Fill");
    auto& fillImage = ArtImage(fill.gameObject(), art::PiggyFill());
    // A vertical fill shows a share of the picture's height: an amount of 0.5 uncovers half of it.
    // It starts at 0 to agree with the "0" in the amount label below.
    fillImage.type = engine::ui::ImageType::Filled;
    fillImage.fillMethod = engine::ui::FillMethod::Vertical;
    fillImage.SetFillAmount(0);
    // The glass stretches over the same rect as the gold, and both drawings use one silhouette at
    // one size, so the filling lines up with the bank without any offset.
    ArtImage(Fill(bank.gameObject(), "Glass").gameObject(), art::PiggyBank());
    RectTransform& amount = Place(piggy.gameObject(), "Amount", {0.5f, 0}, {0.5f, 0}, {0, 20}, {800, 200});
    PanelImage(amount.gameObject(), engine::Color{0, 0, 0, 0.5f}, 60.f);
    RectTransform& coin = Place(amount.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {20, 0}, {150, 150});
    ArtImage(coin.gameObject(), art::CoinIcon());
    // Moved 60 right of the middle to clear the coin. In the 800 wide box the coin covers 20 to
    // 170, and the number covers 400 + 60 - 280 = 180 to 740.
    RectTransform& number = Place(amount.gameObject(), "Number", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 0}, {560, 170});
    panel.currntAmnt = &Label(number.gameObject(), "0", Style(120.f, engine::Color::Hex(0xFFD84A)));
    panel.textAnim = &Pop(number.gameObject());
    RectTransform& next = Place(root.gameObject(), "NextMinigame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    panel.nextMinigame = &Label(next.gameObject(), "", Style(130.f));
    next.gameObject().SetActive(false);
    panel.panel = &root.gameObject();
    panel.piggy = &piggy.gameObject();
    panel.piggyFill = &fillImage;
    root.gameObject().SetActive(false);
}

// Fills ui, timer, green, red and winText. The fields label, subLabel and gatherButton stay null
// for this challenge.
EventHud BuildRedLightHud(GameObject& hud, float seconds) {
    EventHud h;
    h.ui = &HudRoot(hud, "RedLightHud");
    h.timer = &Clock(*h.ui, seconds);
    h.green = &Banner(*h.ui, "GreenLight", "LUZ VERDE", engine::Color::Hex(0x2FB36A));
    h.red = &Banner(*h.ui, "RedLight", "LUZ ROJA", engine::Color::Hex(0xE8213F));
    RectTransform& hint = Place(*h.ui, "Hint", {0.5f, 0}, {0.5f, 0}, {0, 80}, {900, 120});
    Label(hint.gameObject(), "MANTÉN PULSADO PARA AVANZAR", Style(52.f));
    h.winText = &WinText(*h.ui);
    return h;
}

// This challenge has no clock, so timer stays null, as do the banners and the gather button; label
// is the attempts text, which the caller rewrites as attempts are used.
EventHud BuildBridgeHud(GameObject& hud) {
    EventHud h;
    h.ui = &HudRoot(hud, "BridgeHud");
    RectTransform& attempts = Place(*h.ui, "Attempts", {0.5f, 1}, {0.5f, 1}, {0, -70}, {760, 220});
    PanelImage(attempts.gameObject(), engine::Color{0.05f, 0.03f, 0.08f, 0.7f}, 50.f);
    h.label = &Label(Fill(attempts.gameObject(), "Text", 14).gameObject(), "INTENTOS RESTANTES:\n3", Style(64.f));
    // The sign places each hint and picks its name and text. With centres at -270 and 270 and a
    // width of 480, they cover -510 to -30 and 30 to 510, leaving a gap of 60 in the middle.
    for (float side : {-1.f, 1.f}) {
        RectTransform& tip = Place(*h.ui, side < 0 ? "LeftHint" : "RightHint", {0.5f, 0}, {0.5f, 0}, {side * 270, 80}, {480, 120});
        PanelImage(tip.gameObject(), engine::Color{1, 1, 1, 0.14f}, 50.f);
        Label(tip.gameObject(), side < 0 ? "◀ IZQUIERDA" : "DERECHA ▶", Style(52.f));
    }
    h.winText = &WinText(*h.ui);
    return h;
}

// Besides the display, this sets up the gather object: its pictures, its floor and door areas, and
// the button that calls it. Pictures are appended to sprs without clearing it, so a second call
// with the same object would add a second crowd.
EventHud BuildMingleHud(GameObject& hud, float seconds, int pictures, SGMingleGather& gather) {
    EventHud h;
    h.ui = &HudRoot(hud, "MingleHud");
    h.timer = &Clock(*h.ui, seconds);
    RectTransform& crowd = Fill(*h.ui, "Crowd");
    for (int i = 0; i < pictures; ++i) {
        // All pictures start at the same bottom-centre point; nothing here spreads them out.
        // Person wraps its index, so a crowd larger than the number of looks repeats them.
        RectTransform& p = Place(crowd.gameObject(), "Person" + std::to_string(i), {0.5f, 0}, {0.5f, 0}, {0, 0}, {120, 180});
        auto& image = ArtImage(p.gameObject(), art::Person(i));
        // Lets presses pass through the pictures, so the crowd cannot block the button.
        image.raycastTarget = false;
        gather.sprs.push_back(&image);
    }
    // The floor is the lower band of the screen; the room is the door across the hall.
    gather.floorLeftDown = {-460, 330};
    gather.floorRightUp = {460, 560};
    gather.doorLeftDown = {-90, 1080};
    gather.doorRightUp = {90, 1160};
    // Starts 300 below the top because the clock ends at 70 + 200 = 270. The Choose box mirrors it
    // on the right edge.
    RectTransform& count = Place(*h.ui, "Quantity", {0, 1}, {0, 1}, {30, -300}, {420, 220});
    PanelImage(count.gameObject(), engine::Color{0.05f, 0.03f, 0.08f, 0.75f}, 50.f);
    h.label = &Label(Fill(count.gameObject(), "Text", 14).gameObject(), "CANTIDAD:\n-", Style(64.f, engine::Color::Hex(0xFFD84A)));
    RectTransform& choose = Place(*h.ui, "Choose", {1, 1}, {1, 1}, {-30, -300}, {420, 220});
    PanelImage(choose.gameObject(), engine::Color{0.05f, 0.03f, 0.08f, 0.75f}, 50.f);
    h.subLabel = &Label(Fill(choose.gameObject(), "Text", 14).gameObject(), "ELIGE EN:\n-", Style(64.f));
    RectTransform& button = Place(*h.ui, "Gather", {0.5f, 0}, {0.5f, 0}, {0, 90}, {560, 200});
    ArtButton(button.gameObject(), kBlood, "¡JUNTAR!", 84.f);
    // The press is handled by this component's onPress; the button made by ArtButton gets no
    // listener here, so one tap cannot gather twice.
    auto& instant = button.gameObject().AddComponent<InstantButton>();
    // Must follow ArtButton, since this function adds no image of its own to the button object.
    instant.targetGraphic = button.gameObject().GetComponent<engine::ui::Image>();
    SGMingleGather* g = &gather;
    instant.onPress.AddListener([g] { g->Gather(); });
    // Locked until the caller enables it through gatherButton, so nothing can be gathered before a
    // count has been announced.
    instant.SetInteractable(false);
    h.gatherButton = &instant;
    h.winText = &WinText(*h.ui);
    return h;
}

// The image has its full colour and the group's alpha controls the strength. It begins at 0 and
// inactive, so a caller must both activate the object and raise the alpha.
engine::ui::CanvasGroup& BuildFade(GameObject& overlay, const char* name, bool white) {
    RectTransform& rt = Fill(overlay, name);
    SolidImage(rt.gameObject(), white ? engine::colors::White : engine::colors::Black, false);
    auto& group = rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0;
    rt.gameObject().SetActive(false);
    return group;
}

// Returns the group for fading in and writes the button's object to the out parameter. No listener
// is added to the button here; that is left to the caller.
engine::ui::CanvasGroup& BuildGameOverScreen(GameObject& hud, GameObject*& button) {
    RectTransform& root = Fill(hud, "GameOver");
    SolidImage(root.gameObject(), engine::Color{0.02f, 0.0f, 0.02f, 0.96f});
    RectTransform& title = Place(root.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -330}, {1000, 240});
    Label(title.gameObject(), "ELIMINADO", Style(190.f, kBlood));
    RectTransform& pofo = Place(root.gameObject(), "Pofo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {520, 520});
    ArtImage(pofo.gameObject(), art::PofoExpiredBody());
    RectTransform& text = Place(root.gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {940, 260});
    Label(text.gameObject(), "Tu Pofo ha muerto.\nTODOS LOS DATOS SE HAN BORRADO.", Style(58.f));
    RectTransform& home = Place(root.gameObject(), "Home", {0.5f, 0}, {0.5f, 0}, {0, 220}, {640, 190});
    ArtButton(home.gameObject(), engine::Color::Hex(0x6A5A8A), "VOLVER A EMPEZAR", 64.f);
    button = &home.gameObject();
    auto& group = root.gameObject().AddComponent<engine::ui::CanvasGroup>();
    root.gameObject().SetActive(false);
    return group;
}

// Unlike the game-over screen, the root has no backing image, so the scene behind stays visible
// between the title and the prize box.
engine::ui::CanvasGroup& BuildWinPanel(GameObject& hud, int prize, GameObject*& button) {
    RectTransform& root = Fill(hud, "WinPanel");
    RectTransform& title = Place(root.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -200}, {1000, 420});
    // The colour tag tints just the event's name; the rest of the title takes the gold from the
    // style.
    Label(title.gameObject(), "¡HAS GANADO LOS\n<color=#F0386B>POFO GAMES</color>!", Style(110.f, engine::Color::Hex(0xFFD84A)));
    RectTransform& prizeBox = Place(root.gameObject(), "Prize", {0.5f, 0}, {0.5f, 0}, {0, 470}, {820, 210});
    PanelImage(prizeBox.gameObject(), engine::Color{0, 0, 0, 0.55f}, 70.f);
    RectTransform& coin = Place(prizeBox.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {24, 0}, {160, 160});
    ArtImage(coin.gameObject(), art::CoinIcon());
    // Same arrangement as on the between-challenge panel: the coin covers 24 to 184 of the 820
    // wide box and the text 200 to 760. The number is printed without separators, so 50000 reads
    // "+50000".
    RectTransform& amount = Place(prizeBox.gameObject(), "Amount", {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 0}, {560, 180});
    Label(amount.gameObject(), "+" + std::to_string(prize), Style(130.f, engine::Color::Hex(0xFFD84A)));
    RectTransform& exit = Place(root.gameObject(), "Exit", {0.5f, 0}, {0.5f, 0}, {0, 200}, {560, 190});
    ArtButton(exit.gameObject(), engine::Color::Hex(0x2FB36A), "VOLVER A CASA", 64.f);
    button = &exit.gameObject();
    auto& group = root.gameObject().AddComponent<engine::ui::CanvasGroup>();
    root.gameObject().SetActive(false);
    return group;
}

}  // namespace pofo
