// Pofo Ball (minigame 1): Pofo rolls along a neon track under a twilight sky; a tap flips
// gravity between the floor and the ceiling to get past the blocks, a point per block.
#include "game/minigames/games/ball/BallScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/InputBuffer.h"
#include "game/minigames/games/ball/BallArt.h"
#include "game/minigames/games/ball/BallController.h"
#include "game/minigames/games/ball/BallObstacles.h"
#include "game/minigames/games/tapkit/PassGate.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/ball.json";
// World units: the floor's top lies at y = -2.8 and the ceiling's underside at y = 2.8, so the
// open track is 5.6 high. Tiles, colliders, blocks and gates are placed from this value.
constexpr float kTrack = 2.8f;  // the floor's top and the ceiling's underside, from the middle
constexpr float kRadius = 0.38f;

struct BallTuning {
    float gravity = -20.f, horizontalSpeed = 5.f, rotSpeed = 10.f, spawnInterval = 1.5f;
};

// Each row ties a key to the field it fills and the range for it. The gravity range, -80 to -1,
// stays below zero, so the starting pull is towards the floor, where the ball is placed.
BallTuning LoadBallTuning() {
    BallTuning t;
    LoadTuning(kContent, {{"gravity", &t.gravity, -80.f, -1.f},
                          {"horizontalSpeed", &t.horizontalSpeed, 1.f, 20.f},
                          {"rotSpeed", &t.rotSpeed, 0.f, 100.f},
                          {"spawnInterval", &t.spawnInterval, 0.8f, 5.f}});
    return t;
}

void BuildTrack(engine::Camera& camera, engine::Transform& ball) {
    SpriteObject("Sky", &camera.transform(), art::BallSky(), {6.f, 10.4f}, -100);
    for (int side : {-1, 1}) {
        auto& tiles = camera.gameObject().AddComponent<ScrollingTiles>();
        tiles.cameraTransform = &camera.transform();
        tiles.tileWidth = 6.f;
        tiles.parallax = 1.f;
        // The tiles are 3 high, so a centre at 2.8 + 1.5 = 4.3 puts their inner edge exactly on
        // the track's surface at 2.8.
        tiles.y = side * (kTrack + 1.5f);
        for (int i = 0; i < 2; ++i) {
            // Tiles are 6.04 wide but repeat every 6, and the 0.04 overlap hides the seam between
            // neighbours.
            GameObject& tile = SpriteObject(std::string(side < 0 ? "Floor" : "Ceiling") + std::to_string(i), nullptr,
                                            art::BallTrack(), {6.04f, 3.f}, 10);
            tile.GetComponent<engine::SpriteRenderer>()->flipY = side > 0;
            tiles.tiles[i] = &tile.transform();
        }
        GameObject& solid = GameObject::Create(side < 0 ? "FloorCollider" : "CeilingCollider");
        // The box is 2 high, so its centre at 3.8 puts its inner face at 2.8, level with the drawn
        // surface. Change both offsets together or the ball will seem to float or sink.
        solid.transform().SetPosition({0, side * (kTrack + 1.f), 0});
        solid.AddComponent<engine::BoxCollider2D>().SetSize({40.f, 2.f});
        // The box is 40 long but the run is not bounded, so it keeps pace with the ball instead of
        // being tiled.
        FollowX(solid, ball);
    }
}

BallController& BuildBall(const BallTuning& t) {
    GameObject& go = GameObject::Create("Ball");
    go.SetTag("Player");
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    // The engine's own gravity is off because the controller is given its own gravity value below;
    // with both on, the pulls would add up.
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    auto& collider = go.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(kRadius);
    collider.SetFriction(0);
    auto& ball = go.AddComponent<BallController>();
    ball.rb = &rb;
    ball.gravity = t.gravity;
    ball.horizontalSpeed = t.horizontalSpeed;
    ball.rotSpeed = t.rotSpeed;
    // The ball's centre starts at -2.8 + 0.38 + 0.02 = -2.4, a hair above the floor, so it does
    // not begin overlapping the floor's collider.
    ball.startPosition = {0, -kTrack + kRadius + 0.02f, 0};
    go.transform().SetPosition(ball.startPosition);
    // These limits are at ±3.6, which is 0.8 beyond the surfaces, so a ball resting on the floor
    // or ceiling is well inside them.
    ball.minY = -kTrack - 0.8f;
    ball.maxY = kTrack + 0.8f;
    auto& buffer = go.AddComponent<InputBuffer>();
    buffer.SetEnabled(false);
    ball.inputBuffer = &buffer;
    GameObject& look = GameObject::Create("Look", &go.transform());
    // The picture sits on a child, apart from the body whose rotation is frozen, so it can turn
    // without turning the collider.
    PofoPicture(look.transform(), kRadius * 2.3f, 20);
    ball.pofoAppereance = &look;
    ball.shieldEffect = &ShieldBubble(go.transform(), 1.25f, 22);
    ball.explosionEffect = &ExplosionEffect(engine::Color::Hex(0x9CF6FF));
    return ball;
}

// The variation packs two choices: odd numbers hang from the ceiling, and 2 and above are tall. So
// 0 is short on the floor, 1 short on the ceiling, 2 tall on the floor and 3 tall on the ceiling.
BallBlock& BuildBlock(int index, int variation) {
    const bool ceiling = variation % 2 == 1;
    const bool tall = variation >= 2;
    const float height = tall ? 2.4f : 1.2f, width = 0.9f;
    // This sets one end flush with its surface. A tall ceiling block gets y = 2.8 - 1.2 = 1.6 and
    // spans 0.4 to 2.8; a short floor block gets -2.2 and spans -2.8 to -1.6.
    const float y = (ceiling ? 1.f : -1.f) * (kTrack - height / 2);
    GameObject& go = GameObject::Create("Block" + std::to_string(index));
    go.transform().SetPosition({0, y, 0});
    auto& block = go.AddComponent<BallBlock>();
    block.objectIndex = variation;
    block.onCeiling = ceiling;
    block.width = width;
    block.height = height;
    GameObject& body = SpriteObject("Body", &go.transform(), tall ? art::BallBlockTall() : art::BallBlockShort(),
                                    {width, height}, 5);
    body.GetComponent<engine::SpriteRenderer>()->flipY = ceiling;
    body.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    // The gate spans the whole track just behind the block.
    GameObject& gate = GameObject::Create("Gate", &go.transform());
    // The local -y cancels the block's own height, which centres the gate on the track. In x it
    // covers 0.65 to 0.85 from the block's centre, starting 0.2 past the block's edge at 0.45.
    gate.transform().SetLocalPosition({width / 2 + 0.3f, -y, 0});
    auto& trigger = gate.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({0.2f, kTrack * 2});
    trigger.SetTrigger(true);
    block.gate = &gate.AddComponent<PassGate>();
    return block;
}

// The ball comes first because the camera and the track's colliders follow its transform.
void BuildBallWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kBallId);
    const BallTuning tuning = LoadBallTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0x5A2D8C));
    BallController& ball = BuildBall(tuning);
    FollowX(camera.gameObject(), ball.transform(), 1.4f);
    BuildTrack(camera, ball.transform());

    GameObject& spawnerObject = GameObject::Create("BlockSpawner");
    // The spawner stays inactive until its pool and fields are filled, so it does not start half
    // set up.
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<BallSpawner>();
    // Twelve blocks over four variations give three of each, in the order 0, 1, 2, 3, 0 and so on.
    // itemVariations below has to agree with this 4.
    for (int i = 0; i < 12; ++i) spawner.obstacles.push_back(&BuildBlock(i, i % 4));
    spawner.itemVariations = 4;
    // BuildBlock chose the y that puts a block against its surface, so spawning must leave it
    // alone.
    spawner.preserveY = true;
    spawner.ball = &ball;
    spawner.player = &ball.transform();
    spawner.spawnInterval = tuning.spawnInterval;
    spawnerObject.SetActive(true);

    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(ball), SlowMoOffer(ball), MiniOffer(ball), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    ball.hint = &TapHint(*screens.playfield, "TOCA PARA GIRAR!");
    ball.hint->SetActive(false);
    // The listener outlives this function, so it holds a pointer to the component, which belongs
    // to its game object.
    BallController* b = &ball;
    screens.menu->onPlay.AddListener([b] { b->hint->SetActive(true); });
    // A paid revive clears the blocks and puts the ball back on the floor.
    RunWithObstacles(screens, ball, spawner);
}

// Initialising this constant is what registers the game; the value itself is not read.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kBallId, "PofoBall", BuildBallWorld, RegisterBallConsoleCommands});

}  // namespace

void BuildBallScene(engine::Scene& scene) { BuildBallWorld(scene); }

}  // namespace pofo
