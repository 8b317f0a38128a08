// Pofo Hockey (minigame 14): air hockey on a lit rink; Pofo is the player's paddle and a
// differently coloured Pofo the computer's. A goal scores; conceding one ends the game.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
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
#include "game/minigames/games/hockey/HockeyArt.h"
#include "game/minigames/games/hockey/HockeyPieces.h"
#include "game/minigames/games/hockey/HockeyScene.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;

// Half the view's height in world units. Centred on kCameraY, the camera sees y from -8.7 to 10.5,
// so the spare room lies above the rink.
constexpr float kViewHalfHeight = 9.6f;
constexpr float kCameraY = 0.9f;  // the rink sits under the score label
constexpr float kPaddleRadius = 0.7f, kPuckRadius = 0.45f;

// Builds a solid box that stays put, since it gets no Rigidbody2D. Zero friction, matched on the
// puck, lets a glancing hit keep its speed along the wall.
void Wall(const char* name, Vec2 centre, Vec2 size, float bounce) {
    GameObject& wall = GameObject::Create(name);
    wall.transform().SetPosition({centre.x, centre.y, 0.f});
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetBounciness(bounce);
    box.SetFriction(0.f);
}

// Being a trigger, the box reports the puck without stopping it, so the puck runs on into the
// pocket. The tag tells the two goals apart.
void Goal(const char* name, const char* tag, float y) {
    GameObject& goal = GameObject::Create(name);
    goal.SetTag(tag);
    goal.transform().SetPosition({0.f, y, 0.f});
    auto& box = goal.AddComponent<engine::BoxCollider2D>();
    box.SetSize({3.f, 0.5f});
    box.SetTrigger(true);
}

// Lays out the rink around the origin. The rails' inner faces are at x = ±4.8 and the end walls'
// at y = ±7.4. Each end wall piece covers |x| from 1.5 to 5.3, which leaves a goal mouth 3 units
// wide with a closed pocket behind it.
void BuildTable(float bounce) {
    Wall("RailLeft", {-5.05f, 0.f}, {0.5f, 15.3f}, bounce);
    Wall("RailRight", {5.05f, 0.f}, {0.5f, 15.3f}, bounce);
    for (float s : {1.f, -1.f}) {
        const bool top = s > 0;
        Wall(top ? "EndTopLeft" : "EndBottomLeft", {-3.4f, s * 7.65f}, {3.8f, 0.5f}, bounce);
        Wall(top ? "EndTopRight" : "EndBottomRight", {3.4f, s * 7.65f}, {3.8f, 0.5f}, bounce);
        // Pocket walls are duller than the rails, so a puck that went in tends to stay in: with
        // bounce 0.85 the sides get 0.425 and the back 0.255.
        Wall(top ? "PocketTopLeft" : "PocketBottomLeft", {-1.75f, s * 7.9f}, {0.5f, 1.5f}, bounce * 0.5f);
        Wall(top ? "PocketTopRight" : "PocketBottomRight", {1.75f, s * 7.9f}, {0.5f, 1.5f}, bounce * 0.5f);
        Wall(top ? "PocketTopBack" : "PocketBottomBack", {0.f, s * 8.65f}, {4.f, 0.5f}, bounce * 0.3f);
    }
    // The tag names the side that defends the goal, not the one that scores in it. Each trigger
    // spans |y| from 7.75 to 8.25, as wide as the mouth and in front of the pocket's back wall.
    Goal("PlayerGoal", "Player", -8.0f);
    Goal("EnemyGoal", "Enemy", 8.0f);
}

// Gives a paddle its body, collider and pictures. The returned body belongs to the paddle object;
// the caller stores its address in the component that drives it.
engine::Rigidbody2D& PaddleBody(GameObject& paddle, bool player, Vec2 at) {
    paddle.transform().SetPosition({at.x, at.y, 0.f});
    auto& body = paddle.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so a hit from the puck cannot push the paddle; it moves only by the velocity it
    // is given.
    body.SetKinematic(true);
    body.SetFreezeRotation(true);
    auto& circle = paddle.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kPaddleRadius);
    CourtSprite(paddle, art::HockeyPaddleBase(player), {kPaddleRadius * 2.2f, kPaddleRadius * 2.2f}, 4);
    GameObject& pofo = CourtChild(paddle, "Pofo", {0.f, 0.12f});
    auto& picture = CourtSprite(pofo, art::PofoWhole(), {1.6f, 1.6f}, 6);
    if (!player) picture.material.SetFloat(art::kPofoHue, 0.5f);
    return body;
}

struct HockeyTuning {
    float aiSpeed = 9.f;
    float bounce = 0.85f;
    float puckDrag = 0.25f;
};

}  // namespace

// Exactly one driver of the top paddle is left enabled, because the computer and the second player
// share one body and would overwrite each other's velocity. With two players the bottom grip is
// also held to its own half. Pieces that do not exist are skipped.
void ApplyHockeyMode(bool onePlayer) {
    if (HockeyAi::instance) HockeyAi::instance->SetEnabled(onePlayer);
    if (HockeyPlayer::top) HockeyPlayer::top->SetEnabled(!onePlayer);
    if (HockeyPlayer::instance) HockeyPlayer::instance->grip.half = onePlayer ? CourtHalf::Any : CourtHalf::Bottom;
}

namespace {

void BuildHockeyScene(engine::Scene&) {
    GameObject& cameraObject = GameObject::Create("HockeyCamera");
    cameraObject.transform().SetPosition({0.f, kCameraY, 0.f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kViewHalfHeight;
    camera.backgroundColor = engine::Color::Hex(0x160D33);

    // Settings and tuning are read before anything is built, because walls and bodies take their
    // values as they are made and `tuning` ends with this function.
    MinigameSettings settings = MinigameSettings::Load("minigames/hockey.json", kHockeyId);
    HockeyTuning tuning;
    LoadTuning("minigames/hockey.json",
               {{"aiSpeed", &tuning.aiSpeed, 1.f, 30.f}, {"bounce", &tuning.bounce, 0.f, 1.f}, {"puckDrag", &tuning.puckDrag, 0.f, 5.f}});
    MinigameScreens screens = BuildMinigameScreens(settings);

    CourtSprite(GameObject::Create("Arena"), art::HockeyArena(), {24.f, 22.f}, -20).transform().SetPosition({0.f, kCameraY, 0.f});
    CourtSprite(GameObject::Create("Table"), art::HockeyTable(), {10.6f, 17.8f}, -10);
    BuildTable(tuning.bounce);

    GameObject& playerObject = GameObject::Create("PlayerPaddle");
    auto& player = playerObject.AddComponent<HockeyPlayer>();
    player.body = &PaddleBody(playerObject, true, {0.f, -5.2f});
    // Limits for the paddle's centre, one radius inside the walls: 4.1 + 0.7 = 4.8 at the rails
    // and 6.7 + 0.7 = 7.4 at the end. Stopping at -0.7 keeps its rim from crossing the half line.
    // Change these together with kPaddleRadius or the walls.
    player.bounds = {{-4.1f, -6.7f}, {4.1f, -0.7f}};

    GameObject& aiObject = GameObject::Create("AiPaddle");
    auto& ai = aiObject.AddComponent<HockeyAi>();
    ai.body = &PaddleBody(aiObject, false, {0.f, 5.2f});
    ai.bounds = {{-4.1f, 0.7f}, {4.1f, 6.7f}};
    ai.startingPosition = {0.f, 5.2f};
    ai.MaxMovementSpeed = tuning.aiSpeed;
    // With two players the same paddle is dragged from the top half instead.
    auto& topPlayer = aiObject.AddComponent<HockeyPlayer>();
    topPlayer.isTop = true;
    topPlayer.body = ai.body;
    topPlayer.bounds = ai.bounds;
    topPlayer.grip.half = CourtHalf::Top;

    GameObject& puckObject = GameObject::Create("Puck");
    // Stays out of play until the menu's play listener below activates it; by then its pointers
    // are all set.
    puckObject.SetActive(false);
    auto& puck = puckObject.AddComponent<HockeyPuck>();
    auto& body = puckObject.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.f);
    body.SetDrag(tuning.puckDrag);
    body.SetMass(0.2f);
    // Continuous collision, so a fast puck is swept against the rails, only 0.5 thick, instead of
    // stepping over them.
    body.SetBullet(true);
    body.SetFreezeRotation(true);
    body.SetSleepingAllowed(false);
    auto& circle = puckObject.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kPuckRadius);
    circle.SetBounciness(tuning.bounce);
    circle.SetFriction(0.f);
    CourtSprite(puckObject, art::HockeyPuckPicture(), {kPuckRadius * 2.2f, kPuckRadius * 2.2f}, 5);
    puck.body = &body;
    puck.collider = &circle;
    puck.player = &playerObject;
    // Two units below the half line, so the bottom player gets the first touch.
    puck.home = {0.f, -2.f};
    puck.homeScale = 1.f;
    // Just outside the walls' outer faces (5.3 at the rails, 8.9 behind the pockets), so only a
    // puck that got through a wall can have its centre beyond it.
    puck.table = {{-5.4f, -9.0f}, {5.4f, 9.0f}};
    ai.Puck = &puck;

    // Set now: the mode is applied before the scene's components wake.
    HockeyPlayer::instance = &player;
    HockeyPlayer::top = &topPlayer;
    HockeyAi::instance = &ai;
    HockeyPuck::instance = &puck;
    // Must follow the instance assignments: pieces that are still null are skipped, which would
    // leave both drivers of the top paddle enabled.
    ApplyHockeyMode(OnePandTwoP::IsOnePlayer());
    AddPlayersSwitch(screens.menu->gameObject(), ApplyHockeyMode);

    // The listeners run after this function has returned, so they copy this pointer rather than
    // refer to a local.
    HockeyPuck* p = &puck;
    screens.menu->onPlay.AddListener([p] { p->gameObject().SetActive(true); });
    // A revive brings the puck back to the centre, still.
    screens.gameOver->onRevive.AddListener([p] { p->ResetToHome(); });
}

// Initialising this constant is what registers the game at start-up; nothing reads its value.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kHockeyId, "PofoHockey", BuildHockeyScene, RegisterHockeyConsoleCommands});

}  // namespace
}  // namespace pofo
