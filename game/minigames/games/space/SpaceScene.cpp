// Pofo Space (minigame 2): Pofo in a glass-domed saucer flies through an asteroid field
// between two energy fences; holding pushes it up, size pickups shrink it for a while, a point
// per asteroid passed.
#include "game/minigames/games/space/SpaceScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/games/space/ShipController.h"
#include "game/minigames/games/space/SpaceArt.h"
#include "game/minigames/games/space/SpaceSpawner.h"
#include "game/minigames/games/tapkit/PassGate.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/space.json";
// Also the ship's minY and maxY, so the drawn fences and the heights where the game is lost move
// together when this changes.
constexpr float kSky = 4.3f;  // the fences, from the middle
constexpr int kRocks = 12, kPickups = 3;

// The initial values are what LoadTuning finds in each field before it reads the content file.
struct SpaceTuning {
    float gravity = -20.f, horizontalSpeed = 5.f, spawnInterval = 1.4f, pickupChance = 0.15f;
};

SpaceTuning LoadSpaceTuning() {
    SpaceTuning t;
    // Each entry pairs a key with the field to write and that value's range. Gravity's range is
    // wholly negative, so it keeps pulling down, and the shortest spawn interval is 0.6. The
    // pointers lead into the local t, which is returned only after they have been used.
    LoadTuning(kContent, {{"gravity", &t.gravity, -80.f, -1.f},
                          {"horizontalSpeed", &t.horizontalSpeed, 1.f, 20.f},
                          {"spawnInterval", &t.spawnInterval, 0.6f, 5.f},
                          {"pickupChance", &t.pickupChance, 0.f, 1.f}});
    return t;
}

void BuildSpace(engine::Camera& camera) {
    // The sky is a child of the camera and travels with it, while the fence tiles below have no
    // parent and are handed to ScrollingTiles.
    SpriteObject("Sky", &camera.transform(), art::SpaceSky(), {6.f, 10.4f}, -100);
    for (int side : {-1, 1}) {
        auto& fence = camera.gameObject().AddComponent<ScrollingTiles>();
        fence.cameraTransform = &camera.transform();
        fence.tileWidth = 6.f;
        fence.parallax = 1.f;
        // Sets the tiles 0.3 beyond the limit, half their 0.6 height: 4.6 for the top fence and
        // -4.6 for the bottom one.
        fence.y = side * (kSky + 0.3f);
        for (int i = 0; i < 2; ++i) {
            GameObject& tile = SpriteObject("Fence", nullptr, art::SpaceFence(), {6.f, 0.6f}, 10);
            // The bottom fence uses the same drawing mirrored, so both fences turn the same edge
            // towards the play area.
            tile.GetComponent<engine::SpriteRenderer>()->flipY = side < 0;
            fence.tiles[i] = &tile.transform();
        }
    }
}

engine::ParticleSystem& Thruster(engine::Transform& ship) {
    GameObject& go = GameObject::Create("Thruster", &ship);
    go.transform().SetLocalPosition({-0.1f, -0.35f, 0});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.main.startLifetime = {0.25f, 0.45f};
    ps.main.startSpeed = {1.5f, 3.f};
    ps.main.startSize = {0.18f, 0.32f};
    ps.main.startColor = engine::Color::Hex(0xFFB23A);
    // In world space the puffs stay where they were released, so they trail behind the flying ship
    // instead of being carried along with it.
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.main.maxParticles = 40;
    // A zero rate means no steady stream: the puffs have to be asked for.
    ps.emission.rateOverTime = 0;
    ps.shape = {.shape = engine::EmitterShape::Cone, .direction = 250, .angle = 30, .radius = 0.1f};
    ps.lifetime.color = engine::ColorGradient::FadeOut(0.2f, engine::Color::Hex(0xFF5A3A));
    ps.drawing = engine::particles::Puff();
    ps.sortingOrder = 18;
    return ps;
}

ShipController& BuildShip(const SpaceTuning& t) {
    GameObject& go = GameObject::Create("Ship");
    go.SetTag("Player");
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    // The body takes no gravity from the physics world; the pull is the ship's own gravity value
    // set below. Restoring the scale would add a second pull.
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    // Much smaller than the saucer, which is 1.3 wide, so a rock that only grazes the drawn rim
    // does not touch the ship.
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.38f);
    auto& ship = go.AddComponent<ShipController>();
    ship.rb = &rb;
    ship.gravity = t.gravity;
    ship.horizontalSpeed = t.horizontalSpeed;
    ship.minY = -kSky;
    ship.maxY = kSky;
    // The saucer, Pofo and the dome hang from this one child, apart from the body and its
    // collider. Their sorting orders stack the ship from back to front: thruster 18, saucer 19,
    // Pofo 20, dome 21, shield bubble 22.
    GameObject& look = GameObject::Create("Look", &go.transform());
    SpriteObject("Saucer", &look.transform(), art::SpaceSaucer(), {1.3f, 0.57f}, 19, {0, -0.28f, 0});
    PofoPicture(look.transform(), 0.7f, 20).transform().SetLocalPosition({0, 0.05f, 0});
    SpriteObject("Dome", &look.transform(), art::SpaceDome(), {0.86f, 0.72f}, 21, {0, 0.08f, 0});
    ship.pofoAppereance = &look;
    ship.thruster = &Thruster(go.transform());
    ship.shieldEffect = &ShieldBubble(go.transform(), 1.5f, 22);
    ship.explosionEffect = &ExplosionEffect(engine::Color::Hex(0xFFB23A));
    return ship;
}

SpaceRock& BuildRock(int index) {
    // The radius cycles through 0.5, 0.65 and 0.8, and the other measures follow from it. Rock 5
    // has radius 0.8, a collider of 0.72, a picture 1.68 wide and a gate 1.2 behind its centre.
    const float radius = 0.5f + 0.15f * float(index % 3);
    GameObject& go = GameObject::Create("Rock" + std::to_string(index));
    // TapRunner::OnCollisionEnter2D takes a touch of an "Enemy" as a hit from any side; without
    // the tag, contact beside or behind the ship's centre would be forgiven.
    go.SetTag("Enemy");
    go.AddComponent<engine::CircleCollider2D>().SetRadius(radius * 0.9f);
    auto& rock = go.AddComponent<SpaceRock>();
    rock.objectIndex = SpaceSpawner::kRock;
    rock.radius = radius;
    GameObject& look = SpriteObject("Look", &go.transform(), art::SpaceRockArt(), {radius * 2.1f, radius * 2.1f}, 5);
    // The spin sits on the picture, not on the rock itself, because the gate is a child of the
    // rock and would swing round with it.
    auto& spin = look.AddComponent<PowerUpRotate>();
    spin.dir_y = 0;
    spin.dir_z = index % 2 ? 1.f : -1.f;
    // Three sizes and four speeds meet in each combination exactly once over the 12 rocks.
    spin.speed = 25.f + 10.f * float(index % 4);
    GameObject& gate = GameObject::Create("Gate", &go.transform());
    auto& trigger = gate.AddComponent<engine::BoxCollider2D>();
    // At 30 high the gate reaches past both fences even from a rock near one of them, so the ship
    // can't fly around it.
    trigger.SetSize({0.2f, 30.f});
    trigger.SetTrigger(true);
    gate.transform().SetLocalPosition({radius + 0.4f, 0, 0});
    // The box is added before PassGate, whose Awake looks for a collider on its own object.
    rock.gate = &gate.AddComponent<PassGate>();
    return rock;
}

Obstacle& BuildPickup(int index) {
    GameObject& go = GameObject::Create("SizePickup" + std::to_string(index));
    go.SetTag("PowerUpSize");
    auto& trigger = go.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(0.4f);
    // As a trigger the pickup never pushes the ship and never reaches the collision rule that
    // costs a shield or the game.
    trigger.SetTrigger(true);
    auto& item = go.AddComponent<Obstacle>();
    item.objectIndex = SpaceSpawner::kPickup;
    GameObject& look = SpriteObject("Look", &go.transform(), art::MiniPowerupIcon(), {0.8f, 0.8f}, 6);
    // Only the picture bobs; the trigger stays on the parent at its spawn height.
    look.AddComponent<SineHeightDeco>().amplitude = 0.12f;
    return item;
}

// Builds in order of need: the ship before the camera that follows it, the spawner and the
// power-ups that act on it, and the screens before the hint placed on their play field.
void BuildSpaceWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kSpaceId);
    const SpaceTuning tuning = LoadSpaceTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0x0A0C26));
    ShipController& ship = BuildShip(tuning);
    FollowX(camera.gameObject(), ship.transform(), 1.5f);
    BuildSpace(camera);

    GameObject& spawnerObject = GameObject::Create("RockSpawner");
    // Kept inactive while its list and settings are filled in, and switched on only when they are
    // complete.
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<SpaceSpawner>();
    for (int i = 0; i < kRocks; ++i) spawner.obstacles.push_back(&BuildRock(i));
    for (int i = 0; i < kPickups; ++i) spawner.obstacles.push_back(&BuildPickup(i));
    spawner.ship = &ship;
    spawner.player = &ship.transform();
    spawner.itemVariations = 1;  // rocks; the pickups are drawn apart
    spawner.maxSpawnCountPerRound = 2;
    // Comes to 7.4, so a pickup lands at most 3.7 from the spawner's height, 0.6 short of a fence
    // when the spawner is at the middle.
    spawner.spawnRange = kSky * 2 - 1.2f;
    spawner.spawnInterval = tuning.spawnInterval;
    spawner.pickupChance = tuning.pickupChance;
    spawnerObject.SetActive(true);

    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(ship), MiniOffer(ship), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    ship.hint = &TapHint(*screens.playfield, "MANTEN PARA SUBIR!");
    ship.hint->SetActive(false);
    // A paid revive clears the field and puts the saucer back in the middle, waiting for a touch.
    RunWithObstacles(screens, ship, spawner);
}

// The variable exists for its initializer, which adds the game to the registry during static
// initialization; nothing reads it.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kSpaceId, "PofoSpace", BuildSpaceWorld, RegisterSpaceConsoleCommands});

}  // namespace

// Gives other files a way in, since BuildSpaceWorld is local to this one.
void BuildSpaceScene(engine::Scene& scene) { BuildSpaceWorld(scene); }

}  // namespace pofo
