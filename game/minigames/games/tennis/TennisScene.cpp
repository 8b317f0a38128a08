// Pofo Tennis (minigame 10): a stadium court in perspective, Pofo's racket at the bottom and
// a differently coloured Pofo's at the top; the ball shows where it will land.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/framework/OnePandTwoP.h"
#include "game/minigames/games/duel/CourtSprite.h"
#include "game/minigames/games/duel/PlayersSwitch.h"
#include "game/minigames/games/tennis/TennisArt.h"
#include "game/minigames/games/tennis/TennisBall.h"
#include "game/minigames/games/tennis/TennisRackets.h"
#include "game/minigames/games/tennis/TennisScene.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;

// The full view is twice this, 19.2 units high, which is also the side of the square court
// picture.
constexpr float kViewHalfHeight = 9.6f;  // 1 world unit = 100 reference pixels

// A racket with its holder: Pofo (tinted for the opponent) behind the tilted picture.
TennisRacket& BuildSide(const char* name, bool player, Vec2 at, float size) {
    GameObject& side = GameObject::Create(name);
    side.SetTag(player ? "Player" : "Enemy");
    side.transform().SetPosition({at.x, at.y, 0.f});
    GameObject& pofo = CourtChild(side, "Pofo", {size * 0.55f, player ? -size * 0.55f : size * 0.35f});
    // Higher orders draw in front. The opponent's parts (1 to 3) stay behind the net at 5, the
    // player's body and racket (14 and 15) pass in front of it, and the ball at 20 covers them
    // all.
    SpriteRenderer& body = CourtSprite(pofo, art::PofoWhole(), {size * 1.1f, size * 1.1f}, player ? 14 : 2);
    if (!player) body.material.SetFloat(art::kPofoHue, 0.5f);
    GameObject& picture = CourtChild(side, "Racket", {0.f, 0.f});
    CourtSprite(picture, art::TennisRacketPicture(player), {size, size * 1.3f}, player ? 15 : 3);
    picture.transform().SetLocalEulerAngles({0.f, 0.f, player ? 20.f : -20.f});
    auto& racket = side.AddComponent<TennisRacket>();
    // Has to be set before the component wakes, because Awake uses it to choose which of the two
    // static pointers this racket takes.
    racket.isTop = !player;
    racket.racket = &picture;
    // The marker is an object of its own, not a child of the side, so it stays on the landing
    // point while the racket moves.
    GameObject& marker = GameObject::Create(player ? "PlayerMarker" : "EnemyMarker");
    CourtSprite(marker, art::TennisMarker(), {size * 0.9f, size * 0.9f}, player ? 2 : 1);
    marker.SetActive(false);
    racket.inidicationSprite = &marker;
    return racket;
}

struct TennisTuning {
    float speed = 9.f;
    float rotSpeed = 360.f;
};

}  // namespace

void ApplyTennisMode(bool onePlayer) {
    TennisBall* ball = TennisBall::instance;
    TennisRacket* bottom = TennisRacket::instance;
    TennisRacket* top = TennisRacket::top;
    // Nothing is changed unless the ball and both rackets are registered, so a call made too early
    // leaves the mode unset.
    if (!ball || !bottom || !top) return;
    ball->twoPlayers = !onePlayer;
    bottom->grip.half = onePlayer ? CourtHalf::Any : CourtHalf::Bottom;
    top->grip.half = CourtHalf::Top;
    // The top racket's own component and TennisEnemy are enabled in turn, never together, as both
    // write the same position each frame.
    top->SetEnabled(!onePlayer);  // the computer moves it with one player
    if (TennisEnemy::instance) TennisEnemy::instance->SetEnabled(onePlayer);
    // The mode can change during a rally: the computer needs no marker, while a second player gets
    // one at once if the ball is already on its way up.
    if (onePlayer) top->HideIndicationSprite();
    else if (ball->moveToEnemy) top->SetIndicationSprite();
}

namespace {

void BuildTennisScene(engine::Scene&) {
    GameObject& cameraObject = GameObject::Create("TennisCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kViewHalfHeight;
    camera.backgroundColor = engine::Color::Hex(0x2B1E5E);

    MinigameSettings settings = MinigameSettings::Load("minigames/tennis.json", kTennisId);
    TennisTuning tuning;
    // Loaded before the ball is built, since the values are copied into it below and later changes
    // to this struct would not reach it.
    LoadTuning("minigames/tennis.json", {{"ballSpeed", &tuning.speed, 2.f, 40.f}, {"ballSpin", &tuning.rotSpeed, 0.f, 2000.f}});
    MinigameScreens screens = BuildMinigameScreens(settings);

    GameObject& court = GameObject::Create("Court");
    CourtSprite(court, art::TennisCourt(), {19.2f, 19.2f}, -10);
    GameObject& net = GameObject::Create("Net");
    net.transform().SetPosition({0.f, -1.2f, 0.f});
    CourtSprite(net, art::TennisNet(), {9.4f, 0.9f}, 5);

    TennisRacket& bottom = BuildSide("PlayerRacket", true, {0.f, -6.f}, 1.7f);
    // The landing areas surround the starting places: y from -7 to -4.4 around -6 here, and 4.2 to
    // 5 around 4.6 for the smaller, more distant top side.
    bottom.randPos = {{-3.8f, -7.f}, {3.8f, -4.4f}};
    bottom.minY = -10.f;
    bottom.maxY = -0.45f;
    TennisRacket& top = BuildSide("EnemyRacket", false, {0.f, 4.6f}, 1.1f);
    top.randPos = {{-2.4f, 4.2f}, {2.4f, 5.f}};
    top.hitSize = {1.1f, 1.0f};
    // With the bottom racket stopped at -0.45 and this one at 0.45, neither can be dragged across
    // y = 0.
    top.minY = 0.45f;
    top.maxY = 10.f;
    auto& ai = top.gameObject().AddComponent<TennisEnemy>();
    ai.side = &top;
    // Set now: the mode below is applied before the scene's components wake.
    TennisRacket::instance = &bottom;
    TennisRacket::top = &top;
    TennisEnemy::instance = &ai;
    // Both sides need a point before play, because the computer steers by lastPoint and the
    // markers are placed on it.
    bottom.GeneratePoint();
    top.GeneratePoint();

    GameObject& ballObject = GameObject::Create("Ball");
    // The ball stays inactive until play is pressed, and TennisEnemy does nothing while it is.
    ballObject.SetActive(false);
    ballObject.transform().SetPosition({0.f, -5.6f, 0.f});
    auto& ball = ballObject.AddComponent<TennisBall>();
    ball.sprite = &CourtSprite(ballObject, art::TennisBallPicture(), {0.64f, 0.64f}, 20);
    ball.speed = tuning.speed;
    ball.rotSpeed = tuning.rotSpeed;
    ball.player = &bottom;
    ball.enemy = &top;
    TennisBall::instance = &ball;

    // Comes after the static pointers are set, as it returns early without them. The switch then
    // gets the same function for later changes.
    ApplyTennisMode(OnePandTwoP::IsOnePlayer());
    AddPlayersSwitch(screens.menu->gameObject(), ApplyTennisMode);
    TennisBall* b = &ball;
    screens.menu->onPlay.AddListener([b] { b->gameObject().SetActive(true); });
    screens.gameOver->onRevive.AddListener([b] { b->gameObject().SetActive(true); });
}

// Initialising this constant is what registers the game, so it happens at program start without a
// call from elsewhere.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kTennisId, "PofoTennis", BuildTennisScene, RegisterTennisConsoleCommands});

}  // namespace
}  // namespace pofo
