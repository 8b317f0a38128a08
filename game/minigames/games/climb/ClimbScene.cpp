// Pofo Climb (minigame 4): Pofo bounces up from platform to platform into the sky, steered by
// tilt or the arrows; a point for each platform's first touch, icy blue ones slide.
#include "game/minigames/games/climb/ClimbScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/games/climb/ClimbArt.h"
#include "game/minigames/games/climb/DoodleJumpController.h"
#include "game/minigames/games/climb/Platform.h"
#include "game/minigames/games/climb/PlatformSpawner.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/climb.json";
constexpr int kPlatforms = 30;
constexpr float kStartY = -3.f;

// Rows must be closer than a jump reaches: jumpForce² / (2 × |gravity|) above the platform.
struct ClimbTuning {
    float gravity = -12.f, jumpForce = 10.f, rowDistance = 3.f, movementSpeed = 10.f;
};

// Starts from the defaults in ClimbTuning and hands LoadTuning a pointer and a range for each
// value. Gravity's range ends at -1, since the reach below divides by it and needs it negative.
ClimbTuning LoadClimbTuning() {
    ClimbTuning t;
    LoadTuning(kContent, {{"gravity", &t.gravity, -60.f, -1.f},
                          {"jumpForce", &t.jumpForce, 2.f, 30.f},
                          {"rowDistance", &t.rowDistance, 0.5f, 8.f},
                          {"movementSpeed", &t.movementSpeed, 1.f, 30.f}});
    // A row out of reach would make the game unwinnable: keep it under 85% of the jump.
    const float reach = t.jumpForce * t.jumpForce / (2.f * -t.gravity);
    // The defaults reach 100 / 24 = 4.17, so rows may be 3.54 apart and 3 stands. A jumpForce of 6
    // reaches 1.5 and would pull the rows in to 1.275.
    if (t.rowDistance > reach * 0.85f) t.rowDistance = reach * 0.85f;
    return t;
}

// Makes one platform with both looks attached, so the same pooled object can serve as green or
// blue without being rebuilt.
Platform& BuildPlatform(int index, float jumpForce, float blueRange) {
    GameObject& go = GameObject::Create("Platform" + std::to_string(index));
    auto& trigger = go.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({Platform::kWidth, 0.3f});
    // A trigger reports contact without blocking, so Pofo can rise through a platform from below.
    trigger.SetTrigger(true);
    auto& platform = go.AddComponent<Platform>();
    platform.jumpForce = jumpForce;
    platform.blueRange = blueRange;
    platform.green = &Sprite(go, art::ClimbGreen(), {1.4f, 0.4f}, 5);
    // The icy picture sits on a child object: it follows the platform but stays apart from the
    // green sprite.
    GameObject& icy = GameObject::Create("Ice", &go.transform());
    platform.blue = &Sprite(icy, art::ClimbBlue(), {1.4f, 0.4f}, 5);
    return platform;
}

// Builds the scene in order of need: camera, player, platforms, then the screens whose events
// drive them. Nothing moves Pofo until the menu's play event calls StartMoving.
void BuildClimbWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kClimbId);
    const ClimbTuning tuning = LoadClimbTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0x8FC8FF));
    const float halfWidth = ViewHalfWidth(camera);
    // As a child of the camera the sky stays fixed in view, while the clouds in front of it have
    // no parent and are scrolled by ScrollingTilesY.
    SpriteObject("Sky", &camera.transform(), art::ClimbSky(), {6.f, 10.4f}, -100);
    auto& clouds = camera.gameObject().AddComponent<ScrollingTilesY>();
    clouds.cameraTransform = &camera.transform();
    // Has to equal the height of the cloud sprites below, or the stacked tiles would gap or
    // overlap.
    clouds.tileHeight = 12.f;
    clouds.parallax = 0.4f;
    for (int i = 0; i < 2; ++i) clouds.tiles[i] = &SpriteObject("Clouds", nullptr, art::ClimbClouds(), {6.f, 12.f}, -90).transform();

    GameObject& go = GameObject::Create("Pofo");
    // Inactive while it is put together, so that activation finds the body, camera and tuning
    // already set.
    go.SetActive(false);
    go.SetTag("Player");
    go.transform().SetPosition({0, kStartY + 1.6f, 0});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    // The physics engine adds no pull of its own; the controller gets its gravity from the tuning
    // below. With both, Pofo would fall short of the reach worked out for the rows.
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(DoodleJumpController::kRadius);
    auto& player = go.AddComponent<DoodleJumpController>();
    player.rb = &rb;
    player.gravity = tuning.gravity;
    player.movementSpeed = tuning.movementSpeed;
    player.playerCamera = &camera;
    player.cameraTarget = kStartY;
    // Gives a revive a place to land even if no green platform was touched yet.
    player.lastPlatformPos = {0, kStartY, 0};
    player.pofoAppereance = &PofoPicture(go.transform(), 1.f, 20);
    go.SetActive(true);
    // The view's sides hold Pofo in.
    for (int side : {-1, 1}) {
        GameObject& wall = GameObject::Create("Wall");
        // Each wall is 1 wide and centred 0.5 outside the view, so its inner face lies exactly on
        // the view's edge.
        wall.transform().SetPosition({side * (halfWidth + 0.5f), 0, 0});
        wall.AddComponent<engine::BoxCollider2D>().SetSize({1.f, 1000.f});
    }
    camera.transform().SetPosition({0, kStartY + 2.5f, 0});

    // A static value, set at each build and before Restart, so that the first rows already use the
    // tuned distance.
    PlatformSpawner::distanceBetweenObjects = tuning.rowDistance;
    GameObject& spawnerObject = GameObject::Create("PlatformSpawner");
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<PlatformSpawner>();
    // The range passed on is taken from the platform's centre: 90% of the half view less half a
    // platform, which keeps the whole slab within that 90%.
    for (int i = 0; i < kPlatforms; ++i)
        spawner.platforms.push_back(&BuildPlatform(i, tuning.jumpForce, halfWidth * 0.9f - Platform::kWidth / 2));
    spawner.playerCamera = &camera;
    spawnerObject.SetActive(true);
    // Comes after activation and after the platform list is filled, since it lays the rows from
    // that list, starting at the height Pofo starts above.
    spawner.Restart(kStartY, 0);

    // The listeners outlive this function, so they capture pointers by value; references to its
    // locals would dangle.
    DoodleJumpController* p = &player;
    MinigameScreenOptions options;
    options.powerups = {DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    // Bouncing in place never ends by itself: the bar clock ends an idle game, and each new
    // platform gives a second back.
    TimeToGameOverBar* clock = &TimeBar(*screens.gameplayPanel);
    player.timeBar = clock;
    // The clock's object is switched on only here, so time spent in the menu does not count.
    screens.menu->onPlay.AddListener([p, clock] {
        p->StartMoving();
        clock->gameObject().SetActive(true);
    });
    // Both have to stop: a running clock could otherwise go on behind the game over panel.
    screens.gameOver->onGameOver.AddListener([p, clock] {
        p->StopMoving();
        clock->StopTimer();
    });
    // A paid revive lands Pofo above the last green platform it touched (put back if gone)
    // with a full clock.
    PlatformSpawner* s = &spawner;
    screens.gameOver->onRevive.AddListener([p, s, clock] {
        // The platform has to be back before Pofo respawns above it, or there would be nothing to
        // land on.
        s->EnsureGreenAt(p->lastPlatformPos);
        p->Respawn();
        // Switching on an object that is already on changes nothing, so it goes off first to make
        // the clock start afresh.
        clock->gameObject().SetActive(false);
        clock->gameObject().SetActive(true);
    });
}

// Runs during static initialisation, which enters the game, its builder and its console command in
// the registry without a call from elsewhere.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kClimbId, "PofoClimb", BuildClimbWorld, RegisterClimbConsoleCommands});

}  // namespace

// Gives other files a way to the builder, which is local to this one.
void BuildClimbScene(engine::Scene& scene) { BuildClimbWorld(scene); }

}  // namespace pofo
