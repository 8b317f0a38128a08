// The hill drive scene shared by Pofo Car (8) and Pofo Moto (16): a sunny sky, endless grassy
// hills, trees along the road, Pofo at the wheel, pickups floating over the hills and the bar
// clock running down.
#include "game/minigames/games/car/DriveScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/framework/blocks/Collectables.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/games/car/CarUpsideDownDetector.h"
#include "game/minigames/games/car/ClockBarTint.h"
#include "game/minigames/games/car/DriveArt.h"
#include "game/minigames/games/car/DriveCamera.h"
#include "game/minigames/games/car/DriveCar.h"
#include "game/minigames/games/car/DriveContent.h"
#include "game/minigames/games/car/InfinitePropChecking.h"
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"
#include "game/ui/BarLook.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Half the height of the view in world units; the sky below is sized from twice this value.
constexpr float kCameraSize = 7.5f;
// The vehicle is placed at x 0, so the road begins 20 units behind it.
constexpr float kTerrainStart = -20.f;

// The camera comes back without a target. BuildDriveScene sets one once the vehicle exists, and
// until then Snap and LateUpdate do nothing.
DriveCamera& BuildCamera() {
    auto& camera = MainCamera({0.f, 0.f}, kCameraSize, engine::Color::Hex(0xA8DCFF)).gameObject();
    // As a child of the camera the sky travels with the view, so one picture serves the endless
    // road. It covers a 16:9 view with one unit to spare: 15 * 16 / 9 + 1, about 27.7 wide, and 16
    // high.
    auto& sky = GameObject::Create("Sky", &camera.transform());
    sky.transform().SetLocalPosition({0.f, 0.f, 20.f});
    LayeredSprite(sky, art::DriveSky(), {2.f * kCameraSize * 16.f / 9.f + 1.f, 2.f * kCameraSize + 1.f}, 0);
    return camera.AddComponent<DriveCamera>();
}

InfiniteTerrainAccomodator& BuildTerrain(const DriveContent& c) {
    auto& root = GameObject::Create("Terrain");
    auto& terrain = root.AddComponent<InfiniteTerrainAccomodator>();
    terrain.terrainLength = c.terrainLength;
    terrain.lenghtInterval = c.lenghtInterval;
    terrain.pointSpacing = c.pointSpacing;
    terrain.numberOfItemsToSpawn = c.numberOfItemsToSpawn;
    for (int i = 0; i < 2; ++i) {
        auto& segment = GameObject::Create("Segment" + std::to_string(i), &root.transform());
        segment.SetTag("Ground");
        auto& edge = segment.AddComponent<engine::EdgeCollider2D>();
        edge.SetFriction(1.f);
        // Object and collider of a segment share the index i in the two arrays.
        terrain.terrainInstances[i] = &segment;
        terrain.terrainColliders[i] = &edge;
    }
    // The pickups: mostly coins, some clocks and nitros.
    auto& items = GameObject::Create("Collectables");
    // The order of this table matters: its index picks the component type below and becomes
    // objectIndex, 0 for coins, 1 for clocks and 2 for nitros. The counts make 50 pickups, 30 of
    // them coins.
    struct Kind {
        const char* name;
        const engine::Drawing* look;
        int count;
    } kinds[] = {{"Coin", &art::CoinIcon(), 30}, {"Clock", &art::DriveClock(), 10}, {"Nitro", &art::DriveNitro(), 10}};
    for (int v = 0; v < 3; ++v) {
        for (int i = 0; i < kinds[v].count; ++i) {
            // The name is more than a label: DriveCar::AttractItems pulls in only items whose name
            // contains "coin", so Coin0 follows the magnet and Clock0 does not.
            auto& item = GameObject::Create(std::string(kinds[v].name) + std::to_string(i), &items.transform());
            LayeredSprite(item, *kinds[v].look, {1.25f, 1.25f}, 3, 2);
            auto& trigger = item.AddComponent<engine::CircleCollider2D>();
            trigger.SetRadius(0.8f);
            trigger.SetTrigger(true);
            // The casts give the branches one common pointer type; without them the clock and
            // nitro pointers would not agree.
            CoinCollectable* pickup = v == 0   ? &item.AddComponent<CoinCollectable>()
                                      : v == 1 ? static_cast<CoinCollectable*>(&item.AddComponent<ClockCollectable>())
                                               : static_cast<CoinCollectable*>(&item.AddComponent<NitroCollectable>());
            pickup->objectIndex = v;
            terrain.collectables.push_back(pickup);
        }
    }
    // A static shared by the pickups, pointed at this terrain's own pool each time a scene is
    // built.
    CoinCollectable::fallbackPool = &terrain.itemPool;
    return terrain;
}

// A wheel is an object of its own, not a child of the body, so physics can move it freely and only
// the joint made in BuildVehicle ties the two together. The sprite is two radii wide, which keeps
// the drawn rim on the collider's edge.
engine::Rigidbody2D& Tire(const char* name, Vec2 at, const DriveContent& c, bool moto) {
    auto& go = GameObject::Create(name);
    go.SetTag("Player");
    go.transform().SetPosition({at.x, at.y, 0.f});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetMass(c.wheelMass);
    rb.SetGravityScale(c.gravityScale);
    auto& circle = go.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(c.wheelRadius);
    circle.SetFriction(c.tireFriction);
    LayeredSprite(go, art::DriveWheel(moto), {2.f * c.wheelRadius, 2.f * c.wheelRadius}, 3, 3);
    return rb;
}

// Builds the body with its rider, roof sensor and nitro effects first, then the wheels, since each
// joint needs the body and the finished tire. The DriveCar component is filled in here but stays
// parked until StartMoving.
DriveCar& BuildVehicle(const DriveLook& look, const DriveContent& c) {
    const float groundY = 0.f;  // the hills start level at height 0
    // Puts the wheels 0.15 above the ground. With the defaults the body is at 0.7 + 0.7 + 0.15 =
    // 1.55 and the axles at 1.55 - 0.7 = 0.85, one radius of 0.7 plus the gap.
    const Vec2 at{0.f, groundY + c.wheelRadius - c.wheelY + 0.15f};
    auto& body = GameObject::Create("Car");
    body.SetTag("Player");
    body.transform().SetPosition({at.x, at.y, 0.f});
    auto& rb = body.AddComponent<engine::Rigidbody2D>();
    rb.SetMass(c.bodyMass);
    rb.SetGravityScale(c.gravityScale);
    rb.SetAngularDrag(c.bodyAngularDrag);
    auto& box = body.AddComponent<engine::BoxCollider2D>();
    box.SetSize({c.bodyWidth, c.bodyHeight});
    auto& bodyArt = GameObject::Create("Body", &body.transform());
    bodyArt.transform().SetLocalPosition({look.bodySpriteOffset.x, look.bodySpriteOffset.y, 0.f});
    LayeredSprite(bodyArt, *look.body, look.bodySpriteSize, 3, 1);

    // Pofo at the wheel: its head is the roof.
    auto& pofo = GameObject::Create("Pofo", &body.transform());
    pofo.SetTag("Player");
    pofo.transform().SetLocalPosition({c.pofoX, c.pofoY, 0.f});
    // The body is drawn at order 1, so in the car Pofo sits behind it at 0 and on the moto in
    // front of it at 2.
    LayeredSprite(pofo, art::PofoWhole(), {c.pofoSize, c.pofoSize}, 3, look.moto ? 2 : 0);
    auto& head = pofo.AddComponent<engine::CircleCollider2D>();
    head.SetRadius(c.pofoSize * 0.34f);
    auto& roof = GameObject::Create("Roof", &pofo.transform());
    // The sensor must reach past the solid head, or the head would hold it off the ground. Its top
    // lies at 0.3 + 0.09 = 0.39 of pofoSize against the head's radius of 0.34.
    roof.transform().SetLocalPosition({0.f, c.pofoSize * 0.3f, 0.f});
    auto& sensor = roof.AddComponent<engine::BoxCollider2D>();
    sensor.SetSize({c.pofoSize * 0.55f, c.pofoSize * 0.18f});
    sensor.SetTrigger(true);
    roof.AddComponent<CarUpsideDownDetector>();

    // Nitro: a flame out of the back and a trail of sparkles.
    auto& flame = GameObject::Create("NitroFlame", &body.transform());
    flame.transform().SetLocalPosition({-c.bodyWidth * 0.5f - 0.9f, -0.1f, 0.f});
    LayeredSprite(flame, art::DriveFlame(), {2.f, 1.f}, 3, 0);
    // Hidden until DriveCar::StartNitro shows it; NitroTimer hides it again.
    flame.SetActive(false);
    auto& trail = GameObject::Create("NitroTrail", &body.transform());
    trail.transform().SetLocalPosition({-c.bodyWidth * 0.5f - 0.4f, -0.1f, 0.f});
    auto& ps = trail.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(ps, 1.f);
    // Keeps the trail quiet at the start; StartNitro plays it.
    ps.main.playOnEnable = false;
    ps.sortingLayer = 3;

    auto& car = body.AddComponent<DriveCar>();
    car.carRb = &rb;
    // Both fields get the same value because nitro computes its torque from ogSpeed and restores
    // speed from it afterwards.
    car.speed = car.ogSpeed = c.speed;
    car.rotSpeed = car.ogRotSpeed = c.rotSpeed;
    car.maxSpeed = c.maxSpeed;
    car.wheelRadius = c.wheelRadius;
    car.nitroParticles = &ps;
    car.nitroFlame = &flame;
    // wheelBase is measured from the body's centre to each axle, so the axles are 2 * 1.45 = 2.9
    // apart with the defaults.
    car.backAnchor = {-c.wheelBase, c.wheelY};
    car.frontAnchor = {c.wheelBase, c.wheelY};
    for (bool front : {false, true}) {
        const Vec2 anchor = front ? car.frontAnchor : car.backAnchor;
        engine::Rigidbody2D& tire = Tire(front ? "FrontTire" : "BackTire", at + anchor, c, look.moto);
        (front ? car.frontTire : car.backTire) = &tire;
        auto& joint = body.AddComponent<engine::WheelJoint2D>();
        // Switched off so that the connected anchor stays where it is set below, at the wheel's
        // centre.
        joint.SetAutoConfigureConnectedAnchor(false);
        joint.SetConnectedBody(&tire);
        joint.SetAnchor(anchor);
        joint.SetConnectedAnchor({0.f, 0.f});
        engine::JointSuspension2D suspension;
        suspension.frequency = c.suspensionHz;
        suspension.dampingRatio = c.suspensionDamping;
        joint.SetSuspension(suspension);
        auto* wheel = tire.gameObject().GetComponent<engine::CircleCollider2D>();
        // The wheels overlap the body by design: with the defaults a wheel reaches up to y 0 while
        // the box reaches down to -0.45. Without this pair the colliders would push each other
        // apart against the springs.
        engine::Physics2D::IgnoreCollision(box, *wheel);
        engine::Physics2D::IgnoreCollision(head, *wheel);
    }
    return car;
}

// Lines up five props along the road. The hills must have their amplitude and seed by now, since
// each prop is stood on DriveHills::Current.
InfinitePropChecking& BuildProps(const DriveContent& c, engine::Transform& player) {
    auto& root = GameObject::Create("Props");
    // The root stays inactive until the interval, the player and the props are filled in, so the
    // component does not go live half set up.
    root.SetActive(false);
    auto& checking = root.AddComponent<InfinitePropChecking>();
    checking.interval = c.propInterval;
    checking.player = &player;
    // One height for each look, in the order tree, pine, bush, sign. A new look in kDrivePropLooks
    // needs an entry here as well.
    const float heights[] = {4.6f, 5.2f, 1.8f, 2.6f};
    for (int i = 0; i < 5; ++i) {
        // Mixes the looks so that neighbours differ: i from 0 to 4 gives 1, 0, 3, 2, 1.
        const int lookIndex = (i * 3 + 1) % art::kDrivePropLooks;
        auto& prop = GameObject::Create("Prop" + std::to_string(i), &root.transform());
        // With the default interval of 12.505 the props stand at -8, 4.505, 17.01, 29.515 and
        // 42.02.
        const float x = -8.f + c.propInterval * float(i);
        prop.transform().SetPosition({x, DriveHills::Current().Height(x), 0.f});
        const float h = heights[lookIndex];
        auto& art = GameObject::Create("Art", &prop.transform());
        // Lifts the picture by half its height, less 0.35 to sink its foot into the ground so no
        // gap shows on a slope.
        art.transform().SetLocalPosition({0.f, h * 0.5f - 0.35f, 0.f});
        LayeredSprite(art, art::DriveProp(lookIndex), {h * 256.f / 500.f, h}, 1, i);
        checking.props.push_back(&prop.transform());
    }
    root.SetActive(true);
    return checking;
}

// Builds the clock's icon and bar in the top left corner, and the timer that drives the slider.
// The timer sits on a separate inactive object, so the full bar is visible before the countdown
// runs.
TimeToGameOverBar& BuildClockBar(GameObject& playfield) {
    using namespace pofo::ui;
    auto& holder = Place(playfield, "Clock", {0, 1}, {0, 1}, {36, -40}, {560, 110});
    auto& icon = Place(holder.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 110});
    ArtImage(icon.gameObject(), art::DriveClock());
    auto& track = Place(holder.gameObject(), "Bar", {1, 0.5f}, {1, 0.5f}, {0, 0}, {440, 64});
    auto& trackImage = ArtImage(track.gameObject(), art::BarBackground());
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.SetRange(0.f, TimeToGameOverBar::kFull);
    slider.SetValueWithoutNotify(TimeToGameOverBar::kFull);
    auto& look = track.gameObject().AddComponent<BarLook>();
    look.image = &trackImage;
    look.slider = &slider;
    holder.gameObject().AddComponent<ClockBarTint>().look = &look;
    auto& timer = GameObject::Create("Timer", &holder.transform());
    timer.SetActive(false);  // it starts with the game
    auto& bar = timer.AddComponent<TimeToGameOverBar>();
    bar.timerSlider = &slider;
    return bar;
}

}  // namespace

// Assembles a whole game, and the order counts: hills first, because the terrain and the props
// take their heights from them, then the vehicle, which the terrain, camera and props follow, and
// last the screens, whose events start and stop everything. Nothing drives until onPlay fires.
void BuildDriveScene(const DriveLook& look) {
    // The same file feeds both loaders, each taking its own keys.
    MinigameSettings settings = MinigameSettings::Load(look.contentFile, look.id);
    const DriveContent content = DriveContent::Load(look.contentFile);
    DriveHills& hills = DriveHills::Current();
    hills.amplitude = content.hillAmplitude;
    const auto seed = std::uint32_t(engine::Random::Range(1, 1000000));
    hills.Reseed(seed);

    DriveCamera& camera = BuildCamera();
    InfiniteTerrainAccomodator& terrain = BuildTerrain(content);
    // The same number that reseeded the hills; the two must stay equal for the road to have one
    // shape.
    terrain.seed = seed;
    DriveCar& car = BuildVehicle(look, content);
    terrain.vehicle = &car.transform();
    terrain.Build(kTerrainStart);
    camera.target = &car.transform();
    // Puts the camera in place at once; otherwise its height would visibly ease up from 0 at the
    // start.
    camera.Snap();
    InfinitePropChecking& props = BuildProps(content, car.transform());

    auto& burst = GameObject::Create("PointParticles");
    auto& ps = burst.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(ps, 1.f);
    // A single burst for each call, not a steady stream like the nitro trail.
    ps.main.looping = false;
    ps.main.playOnEnable = false;
    ps.sortingLayer = 4;
    burst.AddComponent<PointParticles>();
    // This hook is static and can outlast the scene, so it looks the vehicle up at each call and
    // captures no pointer.
    NitroCollectable::startNitro = [] {
        if (DriveCar::instance) DriveCar::instance->StartNitro();
    };

    // The callbacks below outlive this function, so they copy plain pointers to scene objects
    // instead of holding references to locals.
    DriveCar* driver = &car;
    InfiniteTerrainAccomodator* road = &terrain;
    MinigameScreenOptions options;
    options.powerups = {
        {"IMAN", &art::DriveMagnetIcon(), [driver] { driver->ActivateMagnet(); }},
        {"MAS MONEDAS", &art::DriveCoinsIcon(), [road] { road->SpawnMoreCoins(); }},
        {"MAS TIEMPO", &art::DriveSlowIcon(), [] {
             // Looked up when the offer is taken, because the bar does not exist yet at this
             // point: it is built on the playfield that BuildMinigameScreens returns.
             if (TimeToGameOverBar::instance) TimeToGameOverBar::instance->SlowTime();
         }},
    };
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    TimeToGameOverBar* bar = &BuildClockBar(*screens.playfield);
    // The slow-time offer is taken before the clock starts: reach it through the static too.
    TimeToGameOverBar::instance = bar;
    InfinitePropChecking* roadside = &props;
    screens.menu->onPlay.AddListener([driver, road, roadside, bar] {
        driver->StartMoving();
        road->StartMoving();
        roadside->StartCheckingProps();
        // Waking the timer object is what starts the countdown, so no time is lost in the menu.
        bar->gameObject().SetActive(true);
    });
    // The road keeps up under a rolling wreck while the panel shows; the pickups hide so the
    // wreck collects nothing.
    GameObject* pickups = GameObject::Find("Collectables");
    screens.gameOver->onGameOver.AddListener([driver, pickups] {
        // Needed for a game over that does not come through DriveCar::Flipped, which has already
        // stopped the vehicle; a second call changes nothing.
        driver->StopMoving();
        if (pickups) pickups->SetActive(false);
    });
    screens.gameOver->onRevive.AddListener([driver, road, bar, pickups] {
        driver->RestorePosition();
        if (pickups) pickups->SetActive(true);
        // Comes after RestorePosition, so the road is checked against the place where the vehicle
        // now is.
        road->Check();
        // After a flip with time left this is skipped, and the clock carries on from the remaining
        // seconds.
        if (bar->secs <= 0.f) {  // out of time: a fresh clock
            bar->gameObject().SetActive(false);
            bar->gameObject().SetActive(true);
        }
    });
}

}  // namespace pofo
