// Flappy Pofo (minigame 3): Pofo with wings flies through gaps between green pipes over
// rolling hills; a tap sets its upward speed, a point per pipe passed.
#include "game/minigames/games/flappy/FlappyScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/games/flappy/FlappyArt.h"
#include "game/minigames/games/flappy/FlappyController.h"
#include "game/minigames/games/flappy/FlappySpawner.h"
#include "game/minigames/games/flappy/FlappyWings.h"
#include "game/minigames/games/tapkit/PassGate.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec3;

// One file holds both the general minigame settings and the flight tuning.
constexpr const char* kContent = "minigames/flappy.json";
constexpr int kPipes = 6;
// World height of the grass line; the scenery, the floor collider and the bird's lower bound are
// all set from it.
constexpr float kGroundTop = -3.9f;
// The 1200-unit drawing at 100 units per world unit.
constexpr float kPipeLength = 12.f;

struct FlappyTuning {
    float jumpForce = 5.f, gravity = -20.f, horizontalSpeed = 5.f;
    float gap = 2.8f, spawnInterval = 1.6f, gapRange = 4.4f;
};

// Each row ties a key to a field of t and a range that holds its default. The gravity range stays
// below zero, because the controller adds it to the upward speed.
FlappyTuning LoadFlappyTuning() {
    FlappyTuning t;
    LoadTuning(kContent, {{"jumpForce", &t.jumpForce, 1.f, 20.f},
                          {"gravity", &t.gravity, -80.f, -1.f},
                          {"horizontalSpeed", &t.horizontalSpeed, 1.f, 20.f},
                          {"pipeGap", &t.gap, 1.8f, 6.f},
                          {"spawnInterval", &t.spawnInterval, 0.6f, 5.f},
                          {"gapRange", &t.gapRange, 0.f, 6.f}});
    return t;
}

void BuildScenery(engine::Camera& camera) {
    // The sky is a child of the camera, so it stays put on screen while the tiles scroll.
    SpriteObject("Sky", &camera.transform(), art::FlappySky(), {6.f, 10.4f}, -100, {0, 0, 0});
    auto& scroll = camera.gameObject().AddComponent<ScrollingTiles>();
    scroll.cameraTransform = &camera.transform();
    // The sprites are 6.04 wide but step by 6, so they overlap a little and leave no gap at the
    // join.
    scroll.tileWidth = 6.f;
    scroll.parallax = 0.25f;
    // Centres the hills at -2.6. Being 3.2 high they reach down to -4.2, below the grass line, and
    // the ground drawn in front hides their foot.
    scroll.y = kGroundTop + 1.3f;
    for (int i = 0; i < 2; ++i)
        scroll.tiles[i] = &SpriteObject("Hills" + std::to_string(i), nullptr, art::FlappyHills(), {6.04f, 3.2f}, -90).transform();
    auto& ground = camera.gameObject().AddComponent<ScrollingTiles>();
    ground.cameraTransform = &camera.transform();
    ground.tileWidth = 6.f;
    ground.parallax = 1.f;
    // Half the tile's height of 1.4 below the grass line, which puts its upper edge exactly on
    // that line.
    ground.y = kGroundTop - 0.7f;
    for (int i = 0; i < 2; ++i)
        ground.tiles[i] = &SpriteObject("Ground" + std::to_string(i), nullptr, art::FlappyGround(), {6.04f, 1.4f}, 10).transform();
}

// The root object carries the physics and the controller, while the picture and the wings sit on a
// child named Look, which the controller gets as the bird's appearance.
FlappyController& BuildBird(const FlappyTuning& t) {
    GameObject& bird = GameObject::Create("Bird");
    bird.SetTag("Player");
    bird.transform().SetPosition({0, 0.8f, 0});
    auto& rb = bird.AddComponent<engine::Rigidbody2D>();
    // The controller adds its own gravity in FixedUpdate; the engine's would come on top of it.
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    // Continuous collision keeps a fast bird from passing through a collider between two steps.
    rb.SetBullet(true);
    // A diameter of 0.76 against a picture of 0.95 forgives slight touches at the edge.
    bird.AddComponent<engine::CircleCollider2D>().SetRadius(0.38f);
    auto& controller = bird.AddComponent<FlappyController>();
    controller.rb = &rb;
    controller.jumpForce = t.jumpForce;
    controller.gravity = t.gravity;
    controller.horizontalSpeed = t.horizontalSpeed;
    // At -4.4 this lies below the height of -3.52 where the bird's circle meets the floor, so the
    // collider comes first and the bound is a backstop.
    controller.minY = kGroundTop - 0.5f;
    controller.maxY = 6.f;
    GameObject& look = GameObject::Create("Look", &bird.transform());
    auto& wings = look.AddComponent<FlappyWings>();
    wings.bird = &controller;
    GameObject& left = SpriteObject("WingLeft", &look.transform(), art::FlappyWing(), {0.5f, 0.36f}, 19, {-0.34f, 0.08f, 0});
    engine::SpriteRenderer* lsr = left.GetComponent<engine::SpriteRenderer>();
    // The drawing's root is at its right edge, so the wing moves about the point where it joins
    // the body.
    lsr->pivot = {1.f, 0.5f};
    GameObject& right = SpriteObject("WingRight", &look.transform(), art::FlappyWing(), {0.5f, 0.36f}, 19, {0.34f, 0.08f, 0});
    engine::SpriteRenderer* rsr = right.GetComponent<engine::SpriteRenderer>();
    rsr->pivot = {1.f, 0.5f};
    rsr->flipX = true;
    wings.left = &left.transform();
    wings.right = &right.transform();
    PofoPicture(look.transform(), 0.95f, 20);
    controller.pofoAppereance = &look;
    // Hangs on the bird and not on Look, and its order of 22 draws it over the picture at 20 and
    // the wings at 19.
    controller.shieldEffect = &ShieldBubble(bird.transform(), 1.35f, 22);
    controller.explosionEffect = &ExplosionEffect(engine::Color::Hex(0xFFC93C));
    return controller;
}

// The object's origin is the middle of the gap, which is the height the bot aims from.
FlappyPipe& BuildPipe(int index, float gap) {
    GameObject& go = GameObject::Create("Pipe" + std::to_string(index));
    auto& pipe = go.AddComponent<FlappyPipe>();
    pipe.gapHeight = gap;
    // Each half is centred gap / 2 + 6 from the origin. A gap of 2.8 gives 7.4, so the inner ends
    // lie at 1.4 above and below.
    for (int side : {-1, 1}) {
        GameObject& half = SpriteObject(side > 0 ? "Top" : "Bottom", &go.transform(), art::FlappyPipe(), {1.4f, kPipeLength}, 0,
                                        {0, side * (gap / 2 + kPipeLength / 2), 0});
        half.SetTag("Enemy");
        // The cap is at the top of the drawing, so the upper half is flipped to turn its cap
        // towards the gap.
        half.GetComponent<engine::SpriteRenderer>()->flipY = side > 0;
        half.AddComponent<engine::BoxCollider2D>().SetSize({1.3f, kPipeLength});
    }
    GameObject& gateObject = GameObject::Create("Gate", &go.transform());
    // The gate spans x 0.35 to 0.65, up to the far side of the colliders, so the point comes when
    // the bird is nearly through. It is as tall as the gap, and as a trigger it does not stop the
    // bird.
    gateObject.transform().SetLocalPosition({0.5f, 0, 0});
    auto& trigger = gateObject.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({0.3f, gap});
    trigger.SetTrigger(true);
    pipe.gate = &gateObject.AddComponent<PassGate>();
    return pipe;
}

// The bird comes first because the camera, the floor, the spawner and the power-up offers all
// refer to it.
void BuildFlappyWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kFlappyId);
    const FlappyTuning tuning = LoadFlappyTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0x8FD3FF));
    FlappyController& bird = BuildBird(tuning);
    FollowX(camera.gameObject(), bird.transform(), 1.2f);
    BuildScenery(camera);

    GameObject& floor = GameObject::Create("Floor");
    floor.SetTag("Enemy");
    // A box 2 high centred 1 below the grass line has its top exactly on it. It follows the bird,
    // so its 40 units of width do not run out.
    floor.transform().SetPosition({0, kGroundTop - 1.f, 0});
    floor.AddComponent<engine::BoxCollider2D>().SetSize({40.f, 2.f});
    FollowX(floor, bird.transform());

    GameObject& spawnerObject = GameObject::Create("PipeSpawner");
    // Inactive until its pipes, bird and settings are filled in, so the spawner does not start on
    // empty fields.
    spawnerObject.SetActive(false);
    spawnerObject.transform().SetPosition({0, 0.4f, 0});
    auto& spawner = spawnerObject.AddComponent<FlappySpawner>();
    for (int i = 0; i < kPipes; ++i) spawner.obstacles.push_back(&BuildPipe(i, tuning.gap));
    spawner.bird = &bird;
    spawner.player = &bird.transform();
    spawner.spawnInterval = tuning.spawnInterval;
    spawner.spawnRange = tuning.gapRange;
    spawner.offsetFromPlayer = 6.f;
    spawnerObject.SetActive(true);

    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(bird), MiniOffer(bird), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    bird.tapToStartText = &TapHint(*screens.playfield, "TOCA PARA VOLAR!");
    // Hidden for now; the bird's StartMoving shows it once play begins.
    bird.tapToStartText->SetActive(false);
    // A paid revive clears the pipes and starts the flight again from the start height.
    RunWithObstacles(screens, bird, spawner);
}

[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kFlappyId, "FlappyPofo", BuildFlappyWorld, RegisterFlappyConsoleCommands});

}  // namespace

// Gives other files a way in, as BuildFlappyWorld is local to this one.
void BuildFlappyScene(engine::Scene& scene) { BuildFlappyWorld(scene); }

}  // namespace pofo
