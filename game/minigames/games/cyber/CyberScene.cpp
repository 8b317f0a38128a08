// Cyber Pofo (minigame 5): Pofo in a visor rides a hover board along three neon lanes through
// a synthwave city; swipes (or the arrows) change lanes past the drones, a point per drone.
#include "game/minigames/games/cyber/CyberScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/framework/blocks/SwipeInput.h"
#include "game/minigames/games/cyber/CyberArt.h"
#include "game/minigames/games/cyber/CyberRunner.h"
#include "game/minigames/games/cyber/CyberSpawner.h"
#include "game/minigames/games/tapkit/PassGate.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/cyber.json";
// Lane heights, lowest first. The order matters: the runner's band check takes index 0 as the
// lowest lane and the last index as the highest, and the bot and the keys treat a higher index as
// up.
constexpr float kLanes[] = {-2.2f, 0.f, 2.2f};
constexpr int kDrones = 12;

// With these defaults, a round every 1.3 seconds at 7 units per second means 9.1 units of travel
// between rounds.
struct CyberTuning {
    float horizontalSpeed = 7.f, lerpSpeed = 12.f, spawnInterval = 1.3f, swipeSensitivity = 10.f;
};

CyberTuning LoadCyberTuning() {
    // LoadTuning gets the address of each field, so it fills this object in place; the two numbers
    // in each row are that field's range.
    CyberTuning t;
    LoadTuning(kContent, {{"horizontalSpeed", &t.horizontalSpeed, 1.f, 20.f},
                          {"lerpSpeed", &t.lerpSpeed, 1.f, 60.f},
                          {"spawnInterval", &t.spawnInterval, 0.7f, 5.f},
                          {"swipeSensitivity", &t.swipeSensitivity, 1.f, 200.f}});
    return t;
}

void BuildCity(engine::Camera& camera) {
    // The sky hangs on the camera and stays put on screen, while the towers and rails have no
    // parent and are left to ScrollingTiles. Sizes follow the design boxes: 600 x 1040 gives 6 x
    // 10.4. Sorting goes from back to front: sky -100, towers -90, rails -10, drones 5, then the
    // runner's parts from 19 to 22.
    SpriteObject("Sky", &camera.transform(), art::CyberSky(), {6.f, 10.4f}, -100);
    auto& towers = camera.gameObject().AddComponent<ScrollingTiles>();
    towers.cameraTransform = &camera.transform();
    // Has to match the sprite width of 6, or the two tiles would overlap or leave a gap.
    towers.tileWidth = 6.f;
    towers.parallax = 0.2f;
    towers.y = 0.2f;
    for (int i = 0; i < 2; ++i)
        towers.tiles[i] = &SpriteObject("Towers" + std::to_string(i), nullptr, art::CyberSkyline(), {6.f, 5.f}, -90).transform();
    for (float lane : kLanes) {
        auto& rail = camera.gameObject().AddComponent<ScrollingTiles>();
        rail.cameraTransform = &camera.transform();
        rail.tileWidth = 6.f;
        rail.parallax = 1.f;
        // The board is 0.37 high and centred 0.5 below the lane, so its lower edge is at about
        // -0.685. A rail 0.4 high centred at -0.62 spans -0.82 to -0.42 and so runs under it.
        rail.y = lane - 0.62f;
        for (int i = 0; i < 2; ++i) rail.tiles[i] = &SpriteObject("Rail", nullptr, art::CyberRail(), {6.f, 0.4f}, -10).transform();
    }
}

CyberRunner& BuildRunner(const CyberTuning& t) {
    GameObject& go = GameObject::Create("Runner");
    // Inactive until the body, lanes and effects are linked, so that nothing runs on a half-built
    // runner.
    go.SetActive(false);
    go.SetTag("Player");
    go.transform().SetPosition({0, kLanes[1], 0});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    auto& runner = go.AddComponent<CyberRunner>();
    runner.rb = &rb;
    runner.horizontalSpeed = t.horizontalSpeed;
    runner.lerpSpeed = t.lerpSpeed;
    // Index 1 belongs to the start height kLanes[1] set above; change the two together.
    runner.currentLane = 1;
    for (float y : kLanes) {
        GameObject& lane = GameObject::Create("Lane");
        lane.transform().SetPosition({0, y, 0});
        runner.lanes.push_back(&lane.transform());
    }
    // Only this child bobs. The collider sits on the parent, so the bobbing does not move the hit
    // circle.
    GameObject& look = GameObject::Create("Look", &go.transform());
    auto& bob = look.AddComponent<SineHeightDeco>();
    bob.speed = 6.f;
    bob.amplitude = 0.05f;
    SpriteObject("Board", &look.transform(), art::CyberBoard(), {1.1f, 0.37f}, 19, {0, -0.5f, 0});
    PofoPicture(look.transform(), 0.95f, 20);
    SpriteObject("Visor", &look.transform(), art::CyberVisor(), {0.62f, 0.26f}, 21, {0.02f, -0.02f, 0});
    runner.pofoAppereance = &look;
    runner.shieldEffect = &ShieldBubble(go.transform(), 1.35f, 22);
    runner.explosionEffect = &ExplosionEffect(engine::Color::Hex(0xFF3FB4));
    // The sparks draw from their own seed: bursting them takes nothing from the game's random
    // source, so the seeded drones after a revive come as before.
    runner.explosionEffect->GetComponent<engine::ParticleSystem>()->main.seed = 0xC1BE2;
    go.SetActive(true);
    return runner;
}

// Builds one drone for the pool: a solid hit box on the root and, as a child that travels with it,
// a trigger gate for the point.
CyberDrone& BuildDrone(int index) {
    GameObject& go = GameObject::Create("Drone" + std::to_string(index));
    // The hit box on the pooled object itself, so that a shield's hit returns it to the pool.
    go.SetTag("Enemy");
    go.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.8f});
    auto& drone = go.AddComponent<CyberDrone>();
    GameObject& body = SpriteObject("Body", &go.transform(), art::CyberDrone(), {1.f, 1.f}, 5);
    auto& bob = body.AddComponent<SineHeightDeco>();
    // Speeds of 4, 5 and 6 in turn keep drones built one after another from bobbing in step.
    bob.speed = 4.f + float(index % 3);
    bob.amplitude = 0.06f;
    GameObject& gate = GameObject::Create("Gate", &go.transform());
    // The gate's near edge is at 0.8, beyond the hit box that ends at 0.4, so a runner in the same
    // lane meets the drone first.
    gate.transform().SetLocalPosition({0.9f, 0, 0});
    auto& trigger = gate.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({0.2f, 8.f});
    trigger.SetTrigger(true);
    drone.gate = &gate.AddComponent<PassGate>();
    return drone;
}

// The runner is built early because the camera, the spawner and two of the power-up offers need
// it. The screens must exist before RunWithObstacles ties them to the runner and the spawner.
void BuildCyberWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kCyberId);
    const CyberTuning tuning = LoadCyberTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0x1A0A3A));
    GameObject::Create("Swipes").AddComponent<SwipeYInput>().swipeSensitivity = tuning.swipeSensitivity;
    CyberRunner& runner = BuildRunner(tuning);
    FollowX(camera.gameObject(), runner.transform(), 1.6f);
    BuildCity(camera);

    GameObject& spawnerObject = GameObject::Create("DroneSpawner");
    // Stays off until the drones, lanes and runner are set, as its routine relies on them.
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<CyberSpawner>();
    for (int i = 0; i < kDrones; ++i) spawner.obstacles.push_back(&BuildDrone(i));
    // Runner and spawner work with the same lanes, so drone heights match the lane heights that
    // Clearance compares to within 0.1.
    spawner.lanes = runner.lanes;
    // At most two of the three lanes, which leaves one open in each round.
    spawner.maxSpawnCountPerRound = 2;
    spawner.runner = &runner;
    spawner.player = &runner.transform();
    spawner.spawnInterval = tuning.spawnInterval;
    spawnerObject.SetActive(true);

    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(runner), SlowMoOffer(runner), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    // A paid revive clears the drones and runs on in the same lane.
    RunWithObstacles(screens, runner, spawner);
}

// The initializer runs during static initialization and enters the game under its id, so no other
// code has to call it.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kCyberId, "CyberPofo", BuildCyberWorld, RegisterCyberConsoleCommands});

}  // namespace

// The builder has internal linkage, so code outside reaches it through this function.
void BuildCyberScene(engine::Scene& scene) { BuildCyberWorld(scene); }

}  // namespace pofo
