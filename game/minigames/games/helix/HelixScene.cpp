// Helix Pofo (minigame 9): Pofo bounces down a tower of rings; dragging turns the tower so
// that it falls through the gaps and never lands on the red pieces, a point per ring.
#include "game/minigames/games/helix/HelixScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/helix/HelixArt.h"
#include "game/minigames/games/helix/HelixBall.h"
#include "game/minigames/games/helix/HelixJumpController.h"
#include "game/minigames/games/helix/HelixPlatform.h"
#include "game/minigames/games/helix/HelixPlatformSp.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/helix.json";
// Two full batches of seven take 14 rings, which leaves two over while old ones above the view are
// on their way back.
constexpr int kRings = 16;

struct HelixTuning {
    float jumpForce = 5.f, gravity = -20.f, dragDegrees = 360.f, maxFallSpeed = 9.f;
};

HelixTuning LoadHelixTuning() {
    HelixTuning t;
    // Each row ties a key of the file to the field it fills, followed by the limits from low to
    // high. Gravity's limits are both negative, so it keeps pulling down.
    LoadTuning(kContent, {{"jumpForce", &t.jumpForce, 1.f, 20.f},
                          {"gravity", &t.gravity, -80.f, -1.f},
                          {"dragDegreesPerScreen", &t.dragDegrees, 45.f, 1440.f},
                          {"maxFallSpeed", &t.maxFallSpeed, 2.f, 40.f}});
    return t;
}

// The camera goes down with the ball, never back up.
class HelixCamera : public engine::Component {
public:
    engine::Transform* ball = nullptr;
    float offset = 1.5f;
    void LateUpdate() override {
        if (!ball) return;
        engine::Vec3 p = transform().position();
        const float want = ball->position().y + offset;
        // With the offset of 1.5, a ball at -4 pulls the camera to -2.5. When it bounces back to
        // -2 the wanted height is -0.5, which is higher, so the camera stays.
        if (want < p.y) transform().SetPosition({p.x, want, p.z});
    }
};

HelixPlatform& BuildRing(int index, engine::Color color) {
    GameObject& go = GameObject::Create("Ring" + std::to_string(index));
    auto& ring = go.AddComponent<HelixPlatform>();
    ring.color = color;
    // The drawings put the ring's nearest point, where the ball lands, at the ring's height.
    for (bool near : {false, true}) {
        GameObject& half = GameObject::Create(near ? "Front" : "Back", &go.transform());
        half.transform().SetLocalPosition({0, 0.54f, 0});
        // The sorting orders wrap the ring round the pole, which is drawn at 0: the back half at
        // -5 goes behind it and the front half at 5 before it. The ball's picture at 10 covers
        // both.
        auto& sprite = Sprite(half, near ? art::HelixRingFront() : art::HelixRingBack(), {6.f, 2.4f}, near ? 5 : -5);
        (near ? ring.front : ring.back) = &sprite;
    }
    return ring;
}

void BuildHelixWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kHelixId);
    const HelixTuning tuning = LoadHelixTuning();
    // One random hue for the tower and the backdrop.
    const engine::Color color = engine::FromHsv({float(engine::Random::Range(40, 321)) / 360.f, 0.62f, 0.9f});
    engine::Camera& camera = WorldCamera(5.f, color);
    camera.transform().SetPosition({0, -1.5f, 0});
    // The turn is static and outlives a scene, so the last game's value would carry over. At 0,
    // the plain first ring has its hole at 0 to 30 degrees, while the ball at 270 is over piece 9,
    // a safe one.
    HelixPlatform::towerAngle = 0;
    GameObject& backdrop = SpriteObject("Backdrop", &camera.transform(), art::HelixBackdrop(), {6.f, 10.4f}, -100);
    backdrop.GetComponent<engine::SpriteRenderer>()->material.SetColor("_Color", color);
    auto& poles = camera.gameObject().AddComponent<ScrollingTilesY>();
    poles.cameraTransform = &camera.transform();
    poles.tileHeight = 12.f;
    poles.parallax = 1.f;
    for (int i = 0; i < 2; ++i) {
        // Each pole is 0.02 taller than the tile height of 12, so neighbours overlap a little and
        // no seam shows between them.
        GameObject& pole = SpriteObject("Pole", nullptr, art::HelixPole(), {1.2f, 12.02f}, 0);
        pole.GetComponent<engine::SpriteRenderer>()->material.SetColor("_Color", engine::Lighten(color, -0.1f));
        poles.tiles[i] = &pole.transform();
    }

    GameObject& ballObject = GameObject::Create("Ball");
    ballObject.transform().SetPosition({0, 2.f, 0});
    auto& ball = ballObject.AddComponent<HelixBall>();
    ball.jumpForce = tuning.jumpForce;
    ball.gravity = tuning.gravity;
    ball.maxFallSpeed = tuning.maxFallSpeed;
    GameObject& look = GameObject::Create("Look", &ballObject.transform());
    PofoPicture(look.transform(), HelixBall::kRadius * 2.6f, 10).transform().SetLocalPosition({0, 0.04f, 0});
    ball.pofoAppereance = &look;
    ball.shieldEffect = &ShieldBubble(ballObject.transform(), 1.f, 12);
    ball.explosionEffect = &ExplosionEffect(engine::Lighten(color, 0.3f));
    camera.gameObject().AddComponent<HelixCamera>().ball = &ballObject.transform();

    GameObject& spawnerObject = GameObject::Create("RingSpawner");
    // The spawner stays inactive while it is filled in, because its Awake builds the pool from the
    // rings list. Activated first, it would make a pool without rings.
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<HelixPlatformSp>();
    for (int i = 0; i < kRings; ++i) spawner.rings.push_back(&BuildRing(i, color));
    spawner.ball = &ball;
    spawner.playerCamera = &camera;
    spawnerObject.SetActive(true);
    // This must follow the activation, which creates the pool. The rings then stand before the
    // first frame, and nextCheck drops from 4 to -12, so Update doesn't place a second batch under
    // a ball that starts at 2.
    spawner.SpawnBatch();

    auto& turner = GameObject::Create("Tower").AddComponent<HelixJumpController>();
    turner.rotationSpeed = tuning.dragDegrees;

    // The listeners below run long after this function has returned, so they copy plain pointers;
    // capturing these locals by reference would leave them dangling.
    HelixBall* b = &ball;
    HelixJumpController* t = &turner;
    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(ball), SlowMoOffer(ball), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    // A bouncing ball left alone never falls: the bar clock ends an idle game, and each ring
    // passed gives a second back.
    TimeToGameOverBar* clock = &TimeBar(*screens.gameplayPanel);
    ball.timeBar = clock;
    screens.menu->onPlay.AddListener([b, t, clock] {
        b->StartMoving();
        t->canMove = true;
        clock->gameObject().SetActive(true);
    });
    screens.gameOver->onGameOver.AddListener([t, clock] {
        t->canMove = false;
        clock->StopTimer();
    });
    // A paid revive lifts the ball, makes the ring it died on plain and starts a full clock.
    screens.gameOver->onRevive.AddListener([b, t, clock] {
        b->Revive();
        t->canMove = true;
        // Activating an object that is already active changes nothing, so it is switched off first
        // to make the clock start over.
        clock->gameObject().SetActive(false);
        clock->gameObject().SetActive(true);
    });
}

// The initialiser runs at program start and enters the game in the registry. The constant exists
// only for that effect, hence the attribute against an unused warning.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kHelixId, "HelixPofo", BuildHelixWorld, RegisterHelixConsoleCommands});

}  // namespace

// Gives callers outside this file the same builder that the registry holds, since BuildHelixWorld
// is local to it.
void BuildHelixScene(engine::Scene& scene) { BuildHelixWorld(scene); }

}  // namespace pofo
