// Pofo Crash (minigame 26): the betting panel, the graph with Pofo riding the line, and the
// result banners, over a night city.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLineRenderer.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/games/crash/CrashArt.h"
#include "game/minigames/games/crash/CrashBet.h"
#include "game/minigames/games/crash/CrashGraphic.h"
#include "game/minigames/games/crash/CrashScene.h"
#include "game/minigames/games/crash/CrashScreenLimit.h"
#include "game/ui/BarLook.h"
#include "game/ui/EconomyDisplay.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UiKit.h"
#include "engine/tween/Tween.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::Text;
using namespace pofo::ui;

// Used both to load the settings and to register the game, so the two agree.
constexpr int kCrashId = 26;

// White outlined text is the default; labels on the cream panels pass Ink and no outline instead.
LabelStyle Style(float size, Color color = engine::colors::White, bool outline = true) {
    LabelStyle s;
    s.size = size;
    s.color = color;
    s.outline = outline;
    return s;
}

// The fraction becomes the marker's anchor, and CrashScreenLimit reads that anchor back as a
// limit. Moving a marker by its offset would therefore leave the limit where it was.
GameObject& Marker(GameObject& graph, const char* name, Vec2 fraction) {
    RectTransform& rt = Place(graph, name, fraction, {0.5f, 0.5f}, {0, 0}, {4, 4});
    return rt.gameObject();
}

// Builds the board and fills in CrashGraphic's pointers to its child objects. The component is
// returned so that BuildCrashScene can connect its start and crash events to the menu and the bet.
CrashGraphic& BuildGraph(GameObject& playfield) {
    RectTransform& board = Place(playfield, "Graph", {0.5f, 0}, {0.5f, 0}, {0, 700}, {1020, 900});
    ArtImage(board.gameObject(), art::CrashBoard());
    auto& graph = board.gameObject().AddComponent<CrashGraphic>();
    auto& limits = board.gameObject().AddComponent<CrashScreenLimit>();
    limits.bottomLimit = &Marker(board.gameObject(), "BottomLimit", {0.08f, 0.12f});
    limits.topLimit = &Marker(board.gameObject(), "TopLimit", {0.86f, 0.8f});
    // Replaces the default limits, whose x is 0.8 at both markers and would leave the line no
    // width, before the first Update of CrashScreenLimit.
    limits.Refresh();

    // Both line objects fill the board because CrashGraphic computes their points from the board's
    // size.
    RectTransform& line = Fill(board.gameObject(), "Line");
    auto& renderer = line.gameObject().AddComponent<engine::ui::UiLineRenderer>();
    renderer.width = 16.f;
    renderer.color = Color::Hex(0x5CF0B0);
    graph.lineRenderer = &renderer;
    RectTransform& drop = Fill(board.gameObject(), "CrashLine");
    auto& dropLine = drop.gameObject().AddComponent<engine::ui::UiLineRenderer>();
    dropLine.width = 10.f;
    dropLine.color = Color::Hex(0xFF5A5A);
    graph.crashLineRenderer = &dropLine;
    // Hidden until Crash shows it; StartGame hides it again for the next round.
    drop.gameObject().SetActive(false);

    // Anchored at the board's lower-left corner, so the tip position that DrawLine passes on
    // counts from the same origin as the line's points.
    RectTransform& pofo = Place(board.gameObject(), "Pofo", {0, 0}, {0.5f, 0.3f}, {0, 0}, {150, 150});
    graph.pofoPoint = &pofo.gameObject();
    graph.pofoPointImage = &ArtImage(pofo.gameObject(), art::PofoWhole());

    RectTransform& multiplier = Place(board.gameObject(), "Multiplier", {0.5f, 1}, {0.5f, 1}, {0, -60}, {700, 200});
    graph.multiplierText = &Label(multiplier.gameObject(), "1.00x", Style(170.f));
    auto& pop = multiplier.gameObject().AddComponent<TweenAnimation>();
    // The key must stay "Pop", the name CrashGraphic plays.
    pop.clips["Pop"] = [](GameObject& target) { engine::Tweens::PunchScale(target.transform(), {0.25f, 0.25f, 0}, 0.3f); };
    graph.multiplierTextAnim = &pop;
    return graph;
}

// The box spans 560 to 680 above the bottom, between the bet panel's top at 510 and the graph's
// foot at 700. The banners and result boxes overlap there, so two active at once would cover each
// other.
GameObject& Banner(GameObject& playfield, const char* name, const std::string& text, Color color) {
    RectTransform& rt = Place(playfield, name, {0.5f, 0}, {0.5f, 0}, {0, 560}, {860, 120});
    PanelImage(rt.gameObject(), color, 50.f);
    Label(Fill(rt.gameObject(), "Label", 10).gameObject(), text, Style(58.f));
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// Hands back the amount label, not the box. The box is what starts inactive, so activating the
// label alone would show nothing; its enclosing box has to be switched on.
Text& ResultBox(GameObject& playfield, const char* name, const std::string& title, Color color) {
    RectTransform& rt = Place(playfield, name, {0.5f, 0}, {0.5f, 0}, {0, 520}, {700, 200});
    PanelImage(rt.gameObject(), color, 50.f);
    RectTransform& head = Place(rt.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -10}, {640, 80});
    Label(head.gameObject(), title, Style(54.f));
    RectTransform& amount = Place(rt.gameObject(), "Amount", {0.5f, 0}, {0.5f, 0}, {0, 14}, {640, 100});
    Text& label = Label(amount.gameObject(), "0", Style(82.f));
    rt.gameObject().SetActive(false);
    return label;
}

// Stores the panel's widgets in CrashBet, which has to exist first, and routes slider and button
// events to it.
void BuildBetPanel(GameObject& playfield, CrashBet& bet) {
    RectTransform& panel = Place(playfield, "Bet", {0.5f, 0}, {0.5f, 0}, {0, 30}, {1020, 480});
    PanelImage(panel.gameObject(), colors::Cream, 56.f);
    bet.betCanvasGroup = &panel.gameObject().AddComponent<engine::ui::CanvasGroup>();
    RectTransform& wait = Place(panel.gameObject(), "Wait", {0.5f, 1}, {0.5f, 1}, {0, -24}, {900, 130});
    bet.betWaitText = &Label(wait.gameObject(), "", Style(50.f, colors::Ink, false));

    // The track spans -440 to 100 from the panel's centre and the stake box 180 to 480, so they
    // keep a gap of 80.
    RectTransform& track = Place(panel.gameObject(), "Slider", {0.5f, 1}, {0.5f, 1}, {-170, -200}, {540, 70});
    auto& trackImage = ArtImage(track.gameObject(), art::BarBackground(), true);
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    auto& look = track.gameObject().AddComponent<BarLook>();
    look.image = &trackImage;
    look.slider = &slider;
    look.color = Color::Hex(0xFFC93C);
    RectTransform& handle = Place(track.gameObject(), "Handle", {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
    ArtImage(handle.gameObject(), art::CoinIcon());
    slider.SetHandleRect(&handle);
    bet.slider = &slider;
    // The listeners copy this pointer, so they stay valid after this function returns, as long as
    // the CrashBet component lives.
    CrashBet* b = &bet;
    slider.onValueChanged.AddListener([b](float v) { b->OnSliderChange(v); });

    RectTransform& stake = Place(panel.gameObject(), "Stake", {0.5f, 1}, {0.5f, 1}, {330, -200}, {300, 110});
    PanelImage(stake.gameObject(), colors::Ink.WithAlpha(0.1f), 40.f);
    RectTransform& coin = Place(stake.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {10, 0}, {90, 90});
    ArtImage(coin.gameObject(), art::CoinIcon());
    RectTransform& amount = Place(stake.gameObject(), "Amount", {1, 0.5f}, {1, 0.5f}, {-16, 0}, {180, 90});
    bet.moneyToWage = &Label(amount.gameObject(), "0", Style(58.f, colors::Ink, false));

    RectTransform& buy = Place(panel.gameObject(), "Buy", {0.5f, 0}, {0.5f, 0}, {0, 40}, {560, 160});
    auto& buyButton = ArtButton(buy.gameObject(), colors::Green, "APOSTAR!", 72.f);
    buyButton.onClick.AddListener([b] { b->Buy(); });
    bet.buyButton = &buyButton;
}

// The exit button leaves through MinigameMenu and is also handed to CrashBet; the coin counter
// runs on its own EconomyDisplay.
void BuildTopBar(GameObject& playfield, CrashBet& bet) {
    RectTransform& home = Place(playfield, "Home", {0, 1}, {0, 1}, {30, -40}, {240, 130});
    auto& button = ArtButton(home.gameObject(), colors::Rose, "SALIR", 56.f);
    button.onClick.AddListener([] { MinigameMenu::ReturnToMenu(); });
    bet.goHomeButton = &button;

    RectTransform& coins = Place(playfield, "Coins", {1, 1}, {1, 1}, {-30, -40}, {360, 120});
    PanelImage(coins.gameObject(), colors::Cream, 50.f);
    RectTransform& icon = Place(coins.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {8, 0}, {100, 100});
    ArtImage(icon.gameObject(), art::CoinIcon());
    RectTransform& amount = Place(coins.gameObject(), "Amount", {1, 0.5f}, {1, 0.5f}, {-24, 0}, {230, 100});
    auto& display = coins.gameObject().AddComponent<EconomyDisplay>();
    display.pointsText = &Label(amount.gameObject(), "0", Style(56.f, colors::Ink, false));
}

void BuildCrashScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/crash.json", kCrashId);
    // Set after Load, so these two win over whatever the JSON file holds.
    settings.showScore = false;
    settings.pauseButton = false;
    MinigameScreenOptions options;
    options.bareStartMenu = true;
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    GameObject& playfield = *screens.playfield;
    ArtImage(playfield, art::CrashBackdrop());

    // CrashBet is created first because BuildTopBar and BuildBetPanel write their widgets into it.
    GameObject& logic = GameObject::Create("Crash", &playfield.transform());
    auto& bet = logic.AddComponent<CrashBet>();
    CrashGraphic& graph = BuildGraph(playfield);
    BuildTopBar(playfield, bet);
    bet.participated = &Banner(playfield, "Participated", "ESTAS PARTICIPANDO!", Color::Hex(0x5CA8FF));
    bet.didntParticipate = &Banner(playfield, "DidntParticipate", "NO PARTICIPAS ESTA RONDA", Color::Hex(0x8A7FA8));
    bet.won = &ResultBox(playfield, "Won", "GANASTE!", colors::Green);
    bet.lost = &ResultBox(playfield, "Lost", "PERDISTE!", colors::Rose);
    BuildBetPanel(playfield, bet);

    // Lies at 120 to 340 above the bottom, within the bet panel's 30 to 510, so it starts hidden
    // and leaves the betting controls uncovered.
    RectTransform& sell = Place(playfield, "Sell", {0.5f, 0}, {0.5f, 0}, {0, 120}, {700, 220});
    auto& sellButton = ArtButton(sell.gameObject(), colors::Orange, "VENDER!", 96.f);
    CrashBet* b = &bet;
    sellButton.onClick.AddListener([b] { b->Sell(); });
    bet.sellButton = &sellButton;
    sell.gameObject().SetActive(false);

    // A round now runs from the menu's play event to StartGame, and from Crash through onCrash to
    // CrashBet. Both closures hold raw pointers, so the components must outlive the events.
    CrashGraphic* g = &graph;
    screens.menu->onPlay.AddListener([g] { g->StartGame(); });
    graph.onCrash.AddListener([b] { b->OnCrash(); });
}

// Nothing reads the flag; its initialiser is what adds the game to the registry.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kCrashId, "PofoCrash", BuildCrashScene, RegisterCrashConsoleCommands});

}  // namespace
}  // namespace pofo
