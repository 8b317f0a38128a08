/*
 * Builds the interface of a minigame scene in code: the play field, score, pause, power-ups, game
 * over, start menu, bonus washes and music. Small helpers make layers, cards, labels and buttons,
 * and one builder per screen combines them and stores the parts its component will need.
 * BuildMinigameScreens calls the builders in dependency order, wires the menu to the other screens
 * and returns pointers to the results. Screens that open later are built in full and left
 * inactive, so opening one means activating its layer.
 */
#include "game/minigames/framework/MinigameScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/art/UiArt.h"
#include "game/minigames/framework/BonusEffects.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GamePowerups.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/IncreasingScoreStats.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/MinigameSongs.h"
#include "game/minigames/framework/PauseMenu.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/minigames/framework/ScoreDisplay.h"
#include "game/ui/ShellArt.h"
#include "game/ui/SoundSource.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::RectTransform;
using engine::ui::Text;
using namespace pofo::ui;

namespace {

constexpr int kScreensSorting = 50;  // above the play field, below pop-ups

// Every screen is a layer that fills its parent. The dim variant adds a translucent dark sheet,
// which sets a card off from the game behind it.
GameObject& Layer(GameObject& parent, const char* name, bool dim) {
    RectTransform& rt = Fill(parent, name);
    if (dim) SolidImage(rt.gameObject(), Color{0.1f, 0.06f, 0.2f, 0.55f});
    return rt.gameObject();
}

GameObject& Card(GameObject& parent, Vec2 size, Vec2 position = {0, 0}) {
    RectTransform& rt = Place(parent, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    PanelImage(rt.gameObject(), colors::Cream, 56.f);
    return rt.gameObject();
}

// Anchor and pivot are both at the card's top centre, so y is the distance from the top edge and
// must be negative to go down into the card.
Text& CardLabel(GameObject& card, const char* name, const std::string& text, float y, Vec2 size, LabelStyle style) {
    RectTransform& rt = Place(card, name, {0.5f, 1}, {0.5f, 1}, {0, y}, size);
    return Label(rt.gameObject(), text, style);
}

LabelStyle TitleStyle(float size = 96.f) {
    LabelStyle s;
    s.size = size;
    s.color = colors::Title;
    return s;
}

LabelStyle InkStyle(float size) {
    LabelStyle s;
    s.size = size;
    s.color = colors::Ink;
    s.outline = false;
    return s;
}

// Measured from the card's bottom centre, so a positive y goes up: the start menu's Play at 190,
// 170 high, covers 190 to 360 above the bottom edge, clear of Exit at 50 to 170.
Button& CardButton(GameObject& card, const char* name, Vec2 position, Vec2 size, Color color, const std::string& text,
                   float textSize = 64.f) {
    RectTransform& rt = Place(card, name, {0.5f, 0}, {0.5f, 0}, position, size);
    return ArtButton(rt.gameObject(), color, text, textSize);
}

// A raised button in the watch-an-ad look: the ad mark before its label.
Button& AdButton(GameObject& card, const char* name, Vec2 position, Vec2 size, const std::string& text) {
    // The button gets an empty text because its label is added below, off centre, to make room for
    // the ad mark.
    Button& button = CardButton(card, name, position, size, colors::Orange, "");
    GameObject& on = button.gameObject();
    // The lip is the part of the button's height that forms its raised edge. Half of it lifts the
    // icon to the middle of the face above the lip, and the label's inset includes it for the same
    // reason.
    const float lip = art::ButtonLipShare() * size.y;
    RectTransform& icon = Place(on, "AdIcon", {0, 0.5f}, {0, 0.5f}, {28, lip * 0.5f}, {size.y * 0.56f, size.y * 0.56f});
    ArtImage(icon.gameObject(), art::AdIcon());
    RectTransform& label = Fill(on, "Label");
    label.Stretch(size.y * 0.7f, 16 + lip, 20, 10);
    LabelStyle style;
    style.size = 60.f;
    Label(label.gameObject(), text, style);
    return button;
}

SoundSource& Sound(GameObject& on, const char* clip, float volume = 0.9f) {
    auto& s = on.AddComponent<SoundSource>();
    s.clip = SoundSource::Clip(clip);
    s.outputGroup = "SFX";
    s.volume = volume;
    return s;
}

void AddPopClip(TweenAnimation& anim, const char* name, float amount) {
    // The amount is captured by value because the clip runs long after this function has returned.
    // The z component stays 0, as the punch is meant for flat interface objects.
    anim.clips[name] = [amount](GameObject& target) {
        engine::Tweens::PunchScale(target.transform(), {amount, amount, 0}, 0.35f);
    };
}

// The pause menu must already exist, since the pause button's handler keeps the pointer.
void FillGameplay(GameObject& panel, const MinigameSettings& settings, PauseMenu* pauseMenu) {
    RectTransform& score = Place(panel, "Score", {0.5f, 1}, {0.5f, 1}, {0, -36}, {520, 170});
    // When the score is hidden its display is still created, so the object tree is the same for
    // every game.
    score.gameObject().SetActive(settings.showScore);
    LabelStyle style;
    style.size = 64.f;
    auto& display = score.gameObject().AddComponent<ScoreDisplay>();
    display.scoreText = &Label(score.gameObject(), "PUNTAJE:\n0", style);
    RectTransform& icon = Place(panel, "Powerup", {0, 1}, {0, 1}, {30, -40}, {140, 140});
    auto& preview = icon.gameObject().AddComponent<PreviewPowerup>();
    RectTransform& iconImage = Fill(icon.gameObject(), "Icon");
    preview.icon = &ArtImage(iconImage.gameObject(), art::CoinIcon());
    // The picture is a placeholder; it starts hidden because no power-up has been chosen yet.
    iconImage.gameObject().SetActive(false);
    if (settings.pauseButton) {
        RectTransform& pause = Place(panel, "Pause", {1, 1}, {1, 1}, {-30, -40}, {140, 140});
        Button& b = ArtButton(pause.gameObject(), colors::Sky, "");
        // An inset of 30 on each side leaves the glyph 80 x 80 inside the 140 x 140 button.
        RectTransform& glyph = Fill(pause.gameObject(), "Icon", 30);
        ArtImage(glyph.gameObject(), art::PauseIcon());
        b.onClick.AddListener([pauseMenu] { pauseMenu->gameObject().SetActive(true); });
    }
    // Hidden until MinigameMenu::StartMinigame activates it.
    panel.SetActive(false);
}

MinigameMenu& BuildStartMenu(GameObject& root, const MinigameSettings& settings, bool bare) {
    // The bare form has the component but no card or buttons. Its highscoreText stays null, which
    // MinigameMenu::OnEnable accepts, and the game itself has to start play.
    if (bare) return Layer(root, "StartMenu", false).AddComponent<MinigameMenu>();
    GameObject& layer = Layer(root, "StartMenu", true);
    GameObject& card = Card(layer, {900, 1080});
    CardLabel(card, "Title", settings.title, -60, {820, 170}, TitleStyle(110.f));
    RectTransform& mascot = Place(card, "Pofo", {0.5f, 1}, {0.5f, 1}, {0, -230}, {330, 330});
    ArtImage(mascot.gameObject(), art::MinigameMascot());
    RectTransform& record = Place(card, "Record", {0.5f, 1}, {0.5f, 1}, {0, -580}, {560, 120});
    PanelImage(record.gameObject(), colors::Sky, 40.f);
    RectTransform& recordTitle = Place(record.gameObject(), "Label", {0, 0.5f}, {0, 0.5f}, {30, 0}, {280, 100});
    Label(recordTitle.gameObject(), "RECORD:", InkStyle(54.f));
    RectTransform& recordValue = Place(record.gameObject(), "Value", {1, 0.5f}, {1, 0.5f}, {-30, 0}, {240, 100});
    LabelStyle value;
    value.size = 64.f;
    Text& recordText = Label(recordValue.gameObject(), "0", value);
    auto& menu = layer.AddComponent<MinigameMenu>();
    menu.highscoreText = &recordText;
    Button& play = CardButton(card, "Play", {0, 190}, {620, 170}, colors::Green, "JUGAR!", 76.f);
    Button& exit = CardButton(card, "Exit", {0, 50}, {380, 120}, colors::Rose, "SALIR", 56.f);
    // The handlers copy this pointer, so they don't depend on any local of this function. Buttons
    // and menu sit in the same layer, which also holds them together in lifetime.
    MinigameMenu* m = &menu;
    play.onClick.AddListener([m] { m->PlayButton(); });
    exit.onClick.AddListener([m] { m->ExitButton(); });
    return menu;
}

PauseMenu& BuildPause(GameObject& root) {
    GameObject& layer = Layer(root, "Pause", true);
    GameObject& card = Card(layer, {800, 860});
    CardLabel(card, "Title", "PAUSA", -60, {700, 160}, TitleStyle());
    auto& pause = layer.AddComponent<PauseMenu>();
    PauseMenu* p = &pause;
    // The buttons are placed from the bottom edge: Resume covers 460 to 620, Restart 270 to 420
    // and Quit 80 to 230, so a new button needs a taller card or new positions.
    CardButton(card, "Resume", {0, 460}, {580, 160}, colors::Green, "CONTINUAR").onClick.AddListener([p] { p->Resume(); });
    CardButton(card, "Restart", {0, 270}, {580, 150}, colors::Sky, "REINICIAR").onClick.AddListener([p] { p->Restart(); });
    CardButton(card, "Quit", {0, 80}, {580, 150}, colors::Rose, "SALIR").onClick.AddListener([p] { p->Quit(); });
    // Built even when the settings leave out the pause button, so the returned pause pointer is
    // never null.
    layer.SetActive(false);
    return pause;
}

GamePowerups& BuildPowerups(GameObject& root, const MinigameSettings& settings, const MinigameScreenOptions& options,
                            PreviewPowerup* preview) {
    GameObject& layer = Layer(root, "Powerups", true);
    auto& group = layer.AddComponent<engine::ui::CanvasGroup>();
    const int count = int(options.powerups.size());
    GameObject& card = Card(layer, {960, 1000});
    CardLabel(card, "Title", "POWERUPS", -50, {860, 150}, TitleStyle());
    CardLabel(card, "Hint", "Elige uno para esta partida", -200, {860, 80}, InkStyle(48.f));
    auto& menu = layer.AddComponent<GamePowerups>();
    menu.canvasGroup = &group;
    menu.seconds = settings.powerupSeconds;
    menu.previewPowerup = preview;
    // The card's 960 units are shared equally: three offers get 320 each, with centres at 160, 480
    // and 800 and slots 280 wide. The check for zero avoids dividing by it.
    const float width = 960.f / float(count > 0 ? count : 1);
    for (int i = 0; i < count; ++i) {
        const PowerupOffer& offer = options.powerups[size_t(i)];
        // The position in this list is the index that the button passes to ActivatePowerup, so
        // every offer must add exactly one entry, in order.
        menu.powerupEvents.push_back({offer.apply, offer.icon});
        std::string name = "Option" + std::to_string(i);
        RectTransform& slot = Place(card, name, {0, 1}, {0.5f, 1}, {width * (float(i) + 0.5f), -300}, {width - 40, 430});
        RectTransform& icon = Place(slot.gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, 0}, {220, 220});
        // An offer without an icon keeps its empty place, so the labels and buttons of all slots
        // stay aligned.
        if (offer.icon) ArtImage(icon.gameObject(), *offer.icon);
        RectTransform& label = Place(slot.gameObject(), "Label", {0.5f, 1}, {0.5f, 1}, {0, -225}, {width - 40, 70});
        Label(label.gameObject(), offer.label, InkStyle(40.f));
        // The width is capped at 280: two offers, 480 units each, use the cap, while three use 320
        // - 50 = 270.
        Button& take = AdButton(slot.gameObject(), "Take", {0, 0}, {std::min(width - 50, 280.f), 120}, "OK");
        GamePowerups* m = &menu;
        // The index is copied for each button; by reference, all of them would refer to the loop's
        // own variable after it is gone.
        take.onClick.AddListener([m, i] { m->ActivatePowerup(i); });
    }
    RectTransform& bar = Place(card, "Fill", {0.5f, 0}, {0.5f, 0}, {0, 200}, {700, 50});
    auto& fill = ArtImage(bar.gameObject(), art::BarBackground());
    // The filled type draws a horizontal share of the bar, so remaining time can be shown without
    // resizing it.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    menu.timeFill = &fill;
    RectTransform& time = Place(card, "Time", {0.5f, 0}, {0.5f, 0}, {0, 60}, {300, 130});
    LabelStyle big = TitleStyle(110.f);
    // Starts from the same setting as menu.seconds, so the number agrees with the countdown's
    // length.
    menu.timeText = &Label(time.gameObject(), std::to_string(settings.powerupSeconds), big);
    layer.SetActive(false);
    return menu;
}

// One layer holds two cards, the offer to continue and the results, and a single GameOverPanel
// component runs both. The builder hands it pointers to every part it has to change, so removing a
// text, sound or card here leaves a null field there.
GameOverPanel& BuildGameOver(GameObject& root, const MinigameSettings& settings) {
    GameObject& layer = Layer(root, "GameOver", true);
    auto& panel = layer.AddComponent<GameOverPanel>();
    panel.scoreMoneyRatio = settings.scoreMoneyRatio;
    // The settings store landscape and the panel stores portrait, hence the negation.
    panel.portrait = !settings.landscape;
    panel.canvasGroup = &layer.AddComponent<engine::ui::CanvasGroup>();
    panel.initialGameOverSound = &Sound(layer, "gameOverSting");

    GameObject& more = Layer(layer, "MoreTime", false);
    GameObject& moreCard = Card(more, {860, 1000});
    CardLabel(moreCard, "Title", "¿OTRA VEZ?", -60, {780, 160}, TitleStyle());
    CardLabel(moreCard, "Hint", "Mira un anuncio y sigue jugando", -220, {780, 90}, InkStyle(46.f));
    RectTransform& timer = Place(moreCard, "Timer", {0.5f, 1}, {0.5f, 1}, {0, -330}, {300, 260});
    ArtImage(timer.gameObject(), art::CountdownRing());
    // The number lies inside the ring and fills it. The "5" is just the text it is built with.
    panel.moreTimeTimer = &Label(Fill(timer.gameObject(), "Value").gameObject(), "5", TitleStyle(150.f));
    GameOverPanel* p = &panel;
    AdButton(moreCard, "Revive", {0, 220}, {640, 170}, "REVIVIR").onClick.AddListener([p] { p->Revive(); });
    CardButton(moreCard, "Skip", {0, 70}, {440, 120}, colors::Sky, "NO, GRACIAS", 50.f).onClick.AddListener([p] {
        p->SkipTimer();
    });
    panel.moreTimePanel = &more;

    GameObject& over = Layer(layer, "Over", false);
    GameObject& overCard = Card(over, {900, 1240});
    CardLabel(overCard, "Title", "FIN DEL JUEGO", -50, {820, 150}, TitleStyle(100.f));
    LabelStyle scoreStyle;
    scoreStyle.size = 72.f;
    panel.scoreText = &CardLabel(overCard, "Score", "PUNTAJE:\n0", -220, {700, 200}, scoreStyle);
    // The counting sound sits on the score text's own object, as the money sound does on the
    // amount, so each goes inactive along with its label.
    panel.scoreCounting = &Sound(panel.scoreText->gameObject(), "scoreCount", 0.7f);
    panel.highscoreText = &CardLabel(overCard, "Record", "RECORD:\n0", -430, {700, 200}, scoreStyle);
    RectTransform& money = Place(overCard, "Money", {0.5f, 1}, {0.5f, 1}, {0, -660}, {560, 140});
    PanelImage(money.gameObject(), colors::Ink.WithAlpha(0.12f), 50.f);
    RectTransform& coin = Place(money.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {20, 0}, {120, 120});
    ArtImage(coin.gameObject(), art::CoinIcon());
    RectTransform& amount = Place(money.gameObject(), "Amount", {1, 0.5f}, {1, 0.5f}, {-30, 0}, {380, 120});
    LabelStyle moneyStyle;
    moneyStyle.size = 80.f;
    moneyStyle.color = Color::Hex(0xFFD84A);
    panel.moneyText = &Label(amount.gameObject(), "+0", moneyStyle);
    // The money count has its own source, separate from the score's, so each can be played and
    // stopped independently.
    panel.moneyCounting = &Sound(amount.gameObject(), "moneyCount", 0.7f);
    Button& twice = AdButton(overCard, "Double", {0, 290}, {560, 150}, "MONEDAS x2");
    twice.onClick.AddListener([p] { p->DuplicateMoney(); });
    panel.doubleMoneyButton = &twice.gameObject();
    CardButton(overCard, "Restart", {-195, 80}, {360, 150}, colors::Green, "OTRA!", 60.f).onClick.AddListener([p] {
        p->OnRestartButtonClicked();
    });
    CardButton(overCard, "Exit", {195, 80}, {360, 150}, colors::Rose, "SALIR", 60.f).onClick.AddListener([p] { p->Exit(); });
    panel.overPanel = &over;

    // A burst from above the card each time a record falls.
    RectTransform& confetti = Place(layer, "Confetti", {0.5f, 1}, {0.5f, 0.5f}, {0, -260}, {10, 10});
    auto& burst = confetti.gameObject().AddComponent<engine::ParticleSystem>();
    engine::particles::Confetti(burst, 100.f);
    // Playing on enable ties the burst to activation: switching the object on fires it, and it has
    // to be switched off before it can fire that way again.
    burst.main.playOnEnable = true;
    confetti.gameObject().AddComponent<engine::ui::ParticleGraphic>();
    panel.confetti = &confetti.gameObject();
    panel.confettiSound = &Sound(confetti.gameObject(), "Confetti");
    auto& anim = layer.AddComponent<TweenAnimation>();
    // Clips are stored under these names, so a rename must also be made wherever they are played.
    AddPopClip(anim, "GameOverMenu", 0.08f);
    AddPopClip(anim, "GameStatsShowing", 0.05f);
    panel.anim = &anim;
    // The cards and the confetti are switched off individually, not just through the layer.
    // MinigameMenu::GameOver activates the layer alone, and without this both cards would appear
    // at once along with the burst.
    more.SetActive(false);
    over.SetActive(false);
    confetti.gameObject().SetActive(false);
    layer.SetActive(false);
    return panel;
}

BonusEffects& BuildBonus(GameObject& root) {
    GameObject& layer = Layer(root, "Bonus", false);
    auto& bonus = layer.AddComponent<BonusEffects>();
    const std::pair<const char*, Color> washes[] = {{"Boost", Color::Hex(0xFFB23A)}, {"Slow", Color::Hex(0x6FC8FF)},
                                                    {"Gold", Color::Hex(0xFFE15A)}};
    // The names identify the washes in the bonus effects list; a game can add more through the
    // same function.
    for (auto& [name, color] : washes) AddBonusWash(bonus, name, color);
    return bonus;
}

}  // namespace

// Adds one full-area colour wash, hidden and fully transparent, and registers its canvas group
// under the name so that the bonus effects can fade it.
void AddBonusWash(BonusEffects& bonus, const char* name, Color color) {
    RectTransform& rt = Fill(bonus.gameObject(), name);
    auto& image = ArtImage(rt.gameObject(), art::BonusWash());
    // The drawing is shared by all washes; what differs is this material colour, which its painter
    // reads as the tint.
    image.material().SetColor(art::kUiColor, color);
    // The wash covers the whole layer during play, so neither the image nor its group may catch
    // touches meant for the game.
    image.raycastTarget = false;
    auto& group = rt.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.f;
    group.blocksRaycasts = false;
    group.interactable = false;
    rt.gameObject().SetActive(false);
    bonus.effects.push_back({name, &group});
}

MinigameScreens BuildMinigameScreens(const MinigameSettings& settings, const MinigameScreenOptions& options) {
    MinigameScreens out;
    // The console's state command looks for "MinigameCanvas/Pause", so this name and that of the
    // pause layer must stay as they are.
    GameObject& root = GameObject::Create("MinigameCanvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetLandscape(settings.landscape);
    canvas.sortingOrder = kScreensSorting;
    canvas.rectTransform();
    out.canvas = &root;
    out.playfield = &Fill(root, "Playfield").gameObject();
    out.playfield->AddComponent<UiShakeFollower>();
    // Interface games have no world camera of their own; the shakes need one to run on.
    if (!engine::Camera::main()) GameObject::Create("MainCamera").AddComponent<engine::Camera>();

    GameObject& statsObject = GameObject::Create("GameplayStats", &root.transform());
    // The increasing variant derives from GameplayStats, so callers get the same pointer type
    // either way. Its timer is not started here.
    out.stats = options.increasingScore ? &statsObject.AddComponent<IncreasingScoreStats>()
                                        : &statsObject.AddComponent<GameplayStats>();
    out.bonus = &BuildBonus(root);
    GameObject& gameplay = Layer(root, "Gameplay", false);
    out.gameplayPanel = &gameplay;
    // Pause is built before the gameplay panel is filled, because the pause button's handler takes
    // the pointer.
    out.pause = &BuildPause(root);
    FillGameplay(gameplay, settings, out.pause);
    // The panel was just deactivated by FillGameplay, so the search has to include inactive
    // objects, which is what true asks for.
    PreviewPowerup* preview = gameplay.GetComponentInChildren<PreviewPowerup>(true);
    // With no offers the pointer stays null, and MinigameMenu::PlayButton then starts the game
    // directly.
    if (!options.powerups.empty()) out.powerups = &BuildPowerups(root, settings, options, preview);
    out.gameOver = &BuildGameOver(root, settings);
    out.menu = &BuildStartMenu(root, settings, options.bareStartMenu);
    // The menu is wired after the other screens exist. GameOver and StartMinigame skip a null
    // panel silently, so a link forgotten here would show up as a screen that never opens.
    out.menu->gameplayPanel = &gameplay;
    out.menu->gameOverPanel = &out.gameOver->gameObject();
    out.menu->powerupsMenu = out.powerups;

    GameObject& music = GameObject::Create("MinigameMusic", &root.transform());
    auto& songSource = music.AddComponent<SoundSource>();
    // Music goes to its own output group, apart from the sound effects made by Sound.
    songSource.outputGroup = "Music";
    auto& songs = music.AddComponent<MinigameSongs>();
    songs.songs = settings.songs;
    // The source sits on the same object as the songs component, so the two live and die together.
    songs.source = &songSource;
    out.songs = &songs;
    return out;
}

}  // namespace pofo
