// Pofo Food (minigame 7): in a sunny kitchen Pofo slides along the counter with its mouth
// open, catching falling treats (a point each) and dodging bombs and poison; four hearts,
// one lost per treat that hits the counter.
#include "game/minigames/games/food/FoodScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/LifeBar.h"
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/games/food/FoodArt.h"
#include "game/minigames/games/food/FoodDrop.h"
#include "game/minigames/games/food/FoodSpawner.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "game/minigames/games/tapkit/TapScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/tapkit/TapWorld.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;

constexpr const char* kContent = "minigames/food.json";
// Pofo's collider has radius 0.5, so its lowest point is at -3.65, 0.45 above the counter. A drop
// of radius 0.35 touches the counter once its centre is down to -3.75.
constexpr float kPofoY = -3.15f, kFloorTop = -4.1f;
constexpr int kGood = 10, kBad = 4;

// These values hold wherever loading leaves a field alone. With gravity 9, a drop from y 5.6 takes
// the square root of 2 * 8.75 / 9, about 1.4 seconds, to fall to Pofo's height at -3.15; at speed
// 10 Pofo could cover 14 units in that time.
struct FoodTuning {
    float movementSpeed = 10.f, gravity = 9.f, range = 2.2f, minInterval = 0.2f, maxInterval = 2.f, goodChance = 0.8f;
};

FoodTuning LoadFoodTuning() {
    FoodTuning t;
    // Each row names a key, the field it fills and two bounds. The interval rows have overlapping
    // bounds, so the pair can come out with the minimum above the maximum; the world builder
    // settles that.
    LoadTuning(kContent, {{"movementSpeed", &t.movementSpeed, 1.f, 30.f},
                          {"gravity", &t.gravity, 1.f, 40.f},
                          {"range", &t.range, 0.2f, 2.5f},
                          {"minSpawnInterval", &t.minInterval, 0.1f, 5.f},
                          {"maxSpawnInterval", &t.maxInterval, 0.2f, 8.f},
                          {"goodChance", &t.goodChance, 0.f, 1.f}});
    return t;
}

PlayerMoveHorizontal& BuildPofo(const FoodTuning& t, float halfWidth) {
    GameObject& go = GameObject::Create("Pofo");
    // Stays inactive until the body, speed, picture and shield are wired, and is switched on as
    // the last step.
    go.SetActive(false);
    go.SetTag("Player");
    go.transform().SetPosition({0, kPofoY, 0});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetGravityScale(0);
    // Only sideways movement is left free, so neither a push nor a falling item can move Pofo off
    // its height.
    rb.SetConstraints(engine::RigidbodyConstraints2D::FreezePositionY | engine::RigidbodyConstraints2D::FreezeRotation);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    auto& mover = go.AddComponent<PlayerMoveHorizontal>();
    mover.rb = &rb;
    mover.movementSpeed = t.movementSpeed;
    // Mouth open, ready to catch.
    GameObject& look = PofoPicture(go.transform(), 1.25f, 20);
    auto* sprite = look.GetComponent<engine::SpriteRenderer>();
    sprite->material.SetFloat(art::kMouthShape, float(art::MouthShape::Talking));
    sprite->material.SetFloat(art::kMouthOpen, 0.8f);
    mover.shieldEffect = &ShieldBubble(go.transform(), 1.6f, 22);
    // The counter's ends hold it in the kitchen.
    for (int side : {-1, 1}) {
        GameObject& wall = GameObject::Create("Wall");
        // The box is 1 wide, so the extra 0.5 puts its inner face exactly on the view's edge. At a
        // half width of 3 it spans 3 to 4, and Pofo's centre stops at 2.5.
        wall.transform().SetPosition({side * (halfWidth + 0.5f), 0, 0});
        wall.AddComponent<engine::BoxCollider2D>().SetSize({1.f, 20.f});
    }
    go.SetActive(true);
    return mover;
}

// The flag picks the class, the object index and the picture list together, and these must agree:
// the class decides what a catch does, while the bot tells good from bad by the index.
FoodDrop& BuildDrop(int index, bool good, float gravity) {
    GameObject& go = GameObject::Create(std::string(good ? "Food" : "Bad") + std::to_string(index));
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    // FoodDrop sets the fall velocity itself on each fixed step; gravity from the physics engine
    // would come on top and upset the bot's landing times.
    rb.SetGravityScale(0);
    rb.SetFreezeRotation(true);
    // The body and trigger are added before the drop component, whose Awake looks them up on the
    // same object.
    auto& trigger = go.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(0.35f);
    trigger.SetTrigger(true);
    FoodDrop& drop = good ? go.AddComponent<FoodDrop>() : go.AddComponent<BadDrop>();
    drop.objectIndex = good ? FoodSpawner::kGood : FoodSpawner::kBad;
    drop.gravity = gravity;
    drop.allFoodSprites = good ? art::GoodFoods() : art::BadFoods();
    // The picture is a child so that the spin turns it alone, while the shrink scales the root and
    // takes it along. The first drawing is just a start: OnEnable picks a random one each time.
    GameObject& look = SpriteObject("Look", &go.transform(), *drop.allFoodSprites.front(), {0.85f, 0.85f}, 10);
    drop.picture = look.GetComponent<engine::SpriteRenderer>();
    return drop;
}

LifeBar& BuildHearts(GameObject& gameplay) {
    using namespace pofo::ui;
    engine::ui::RectTransform& row = Place(gameplay, "Hearts", {0.5f, 1}, {0.5f, 1}, {0, -215}, {480, 100});
    // The row is inactive while the hearts are added, so the bar comes on with its list complete.
    row.gameObject().SetActive(false);
    auto& bar = row.gameObject().AddComponent<LifeBar>();
    for (int i = 0; i < bar.maxLife; ++i) {
        // Heart centres are 120 apart starting at 60. Four of them sit at 60, 180, 300 and 420 and
        // fill the 480 wide row evenly; a larger maxLife needs a wider row.
        engine::ui::RectTransform& heart = Place(row.gameObject(), "Heart" + std::to_string(i), {0, 0.5f}, {0.5f, 0.5f},
                                                 {60.f + 120.f * float(i), 0}, {100, 90});
        bar.hearts.push_back(&ArtImage(heart.gameObject(), art::FoodHeart()));
    }
    row.gameObject().SetActive(true);
    return bar;
}

// The build order follows the references: Pofo comes before the spawner, which points at its
// canMove, and before the shield offer; the screens come before the hearts, which sit in the
// gameplay panel; the listeners come last, when all of them exist.
void BuildFoodWorld(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load(kContent, kFoodId);
    const FoodTuning tuning = LoadFoodTuning();
    engine::Camera& camera = WorldCamera(5.f, engine::Color::Hex(0xFFE9C7));
    SpriteObject("Kitchen", &camera.transform(), art::FoodKitchen(), {6.f, 10.4f}, -100);
    PlayerMoveHorizontal& pofo = BuildPofo(tuning, ViewHalfWidth(camera));

    GameObject& counter = GameObject::Create("Counter");
    // The box is 1 high, so lowering its centre by 0.5 puts the top face at kFloorTop. It is
    // solid, not a trigger, which is how a drop tells the counter from another drop.
    counter.transform().SetPosition({0, kFloorTop - 0.5f, 0});
    counter.AddComponent<engine::BoxCollider2D>().SetSize({20.f, 1.f});

    GameObject& burst = GameObject::Create("PointBurst");
    auto& sparkles = burst.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(sparkles, 1.f);
    // The burst must stay quiet until a catch asks for it, and then run once.
    sparkles.main.playOnEnable = false;
    sparkles.main.looping = false;
    sparkles.sortingOrder = 30;
    burst.AddComponent<PointParticles>().burst = &sparkles;

    GameObject& spawnerObject = GameObject::Create("FoodSpawner");
    spawnerObject.SetActive(false);
    // A picture is 0.85 high, so a drop starting at 5.6 has its lower edge at 5.175, above the
    // view's top at 5, and slides in from outside.
    spawnerObject.transform().SetPosition({0, 5.6f, 0});
    auto& spawner = spawnerObject.AddComponent<FoodSpawner>();
    for (int i = 0; i < kGood; ++i) spawner.obstacles.push_back(&BuildDrop(i, true, tuning.gravity));
    for (int i = 0; i < kBad; ++i) spawner.obstacles.push_back(&BuildDrop(i, false, tuning.gravity));
    spawner.range = tuning.range;
    spawner.minSpawnInterval = tuning.minInterval;
    // Keeps the interval range in order: a minimum of 5 with a maximum of 2 becomes 5 and 5.
    spawner.maxSpawnInterval = std::max(tuning.minInterval, tuning.maxInterval);
    spawner.goodChance = tuning.goodChance;
    // A pointer, not a copy, so the spawner sees each change of Pofo's flag; Pofo must therefore
    // stay alive as long as the spawner uses it.
    spawner.playing = &pofo.canMove;
    spawnerObject.SetActive(true);

    // The listeners run long after this function has returned, so they copy plain pointers to
    // components that live in the scene.
    PlayerMoveHorizontal* p = &pofo;
    MinigameScreenOptions options;
    options.powerups = {ShieldOffer(pofo), DoublePointsOffer()};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    LifeBar* hearts = &BuildHearts(*screens.gameplayPanel);
    FoodSpawner* s = &spawner;
    // Movement starts before spawning because the spawner watches canMove.
    screens.menu->onPlay.AddListener([p, s, hearts] {
        hearts->ResetLife();
        p->StartMoving();
        s->StartSpawning();
    });
    // Only Pofo is stopped by a call here; the spawner has its own view of canMove.
    screens.gameOver->onGameOver.AddListener([p] { p->StopMoving(); });
    // A paid revive refills the hearts and clears what was falling.
    screens.gameOver->onRevive.AddListener([p, s, hearts] {
        // Drops ignore touches only while the game is over, so any still falling would count again
        // after the revive. They have to go before spawning restarts, or fresh ones would be swept
        // up too.
        s->itemPool.ReturnAllItemsToPool();
        hearts->ResetLife();
        p->StartMoving();
        s->StartSpawning();
    });
}

// Initialising this constant adds the game to the registry during static start-up; its value is
// not read, hence the attribute.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kFoodId, "PofoFood", BuildFoodWorld, RegisterFoodConsoleCommands});

}  // namespace

// Gives outside callers the same builder the registry uses, which is hidden in the unnamed
// namespace. The builder ignores its scene argument and makes its objects through
// GameObject::Create.
void BuildFoodScene(engine::Scene& scene) { BuildFoodWorld(scene); }

}  // namespace pofo
