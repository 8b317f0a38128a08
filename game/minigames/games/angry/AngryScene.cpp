// Angry Pofo (minigame 15): a meadow, a wooden slingshot with Pofo in its band, structures of
// wood, stone and glass guarding Fenko and Quimo, and the stick in the corner.
#include "game/minigames/games/angry/AngryScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/framework/blocks/VirtualJoystick.h"
#include "game/minigames/games/angry/AngryArt.h"
#include "game/minigames/games/angry/AngryCameraMovement.h"
#include "game/minigames/games/angry/AngryContent.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;

// Height of the ground's surface. The ground box is 10 tall and centred 5 below this, so its top
// edge lands on -4. The sling, the waiting figures and the level's origin are placed relative to
// it, so they move together when it changes.
constexpr float kGround = -4.f;
constexpr float kCameraSize = 6.8f;

// Puts the VirtualJoystick on the ring and hands the game a bare pointer to it, so the ring has to
// stay alive for as long as the game reads the stick.
void BuildJoystick(GameObject& playfield, AngryPofo& game) {
    using namespace pofo::ui;
    auto& ring = Place(playfield, "Stick", {0, 0}, {0.5f, 0.5f}, {200, 200}, {300, 300});
    ArtImage(ring.gameObject(), art::AngryStickRing(), true);
    auto& knob = Place(ring.gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
    ArtImage(knob.gameObject(), art::AngryStickKnob());
    auto& stick = ring.gameObject().AddComponent<VirtualJoystick>();
    stick.knob = &knob;
    stick.radius = 120.f;
    game.joystick = &stick;
}

}  // namespace

// Copies the tuning values from the content into the game's own fields, replacing their defaults.
// The returned reference is to a component on an object created here, so a caller must not use it
// after that object is gone.
AngryPofo& BuildAngryWorld(const AngryContent& content) {
    auto& camera = MainCamera({-1.f, -1.f}, kCameraSize, engine::Color::Hex(0xCDEBFF)).gameObject();
    auto& sky = GameObject::Create("Sky", &camera.transform());
    sky.transform().SetLocalPosition({0.f, 0.f, 20.f});
    // Sized for a 16:9 view one and a half times the starting camera size, plus one unit of margin
    // on each side: about 38.3 by 22.4. As a child of the camera it moves along with it, so the
    // field can scroll without uncovering an edge.
    LayeredSprite(sky, art::AngryBackdrop(), {2.f * kCameraSize * 1.5f * 16.f / 9.f + 2.f, 2.f * kCameraSize * 1.5f + 2.f}, 0);

    // Grass and soil along the whole field.
    auto& ground = GameObject::Create("Ground");
    ground.SetTag("Ground");
    ground.transform().SetPosition({0.f, kGround - 5.f, 0.f});
    ground.AddComponent<engine::BoxCollider2D>().SetSize({200.f, 10.f});
    // Drawn in pieces a screen wide: one picture the whole field long would be huge.
    for (int i = 0; i < 5; ++i) {
        auto& soil = GameObject::Create("Soil", &ground.transform());
        // Pieces are centred at -40, -20, 0, 20 and 40. Each is 20.05 wide against a step of 20,
        // so neighbours overlap by 0.05 and no seam shows. The picture covers about 50 units to
        // either side, while the collider reaches 100.
        soil.transform().SetLocalPosition({-40.f + 20.f * float(i), 0.f, 0.f});
        LayeredSprite(soil, art::AngryGround(), {20.05f, 10.f}, 1);
    }

    auto& logic = GameObject::Create("AngryPofo");
    auto& game = logic.AddComponent<AngryPofo>();
    game.content = content;
    game.launchForce = content.launchForce;
    game.speedMultiplier = content.speedMultiplier;
    game.aimRadius = content.aimRadius;
    game.maxPofoCount = content.maxPofoCount;
    // The sling's points are worked out from the ground: the launch point comes to y = -1.8 and
    // the fork tips to -1.65, each tip 0.35 to one side of the sling's x of -8. Move the sling's
    // sprite below together with them.
    game.levelPoint = {7.f, kGround};
    game.launchPoint = {-8.f, kGround + 2.2f};
    game.leftForkTip = {-8.35f, kGround + 2.35f};
    game.rightForkTip = {-7.65f, kGround + 2.35f};

    auto& sling = GameObject::Create("Sling");
    sling.transform().SetPosition({-8.f, kGround + 1.25f, 0.f});
    LayeredSprite(sling, art::AngrySling(), {1.4f, 2.75f}, 2, 5);
    // The two strips get no position here; the game receives their transforms and has to place
    // them between the fork tips and the pulled end.
    auto& back = GameObject::Create("BandBack");
    LayeredSprite(back, art::AngryBand(), {0.1f, 0.16f}, 3, -1);
    auto& front = GameObject::Create("BandFront");
    LayeredSprite(front, art::AngryBand(), {0.1f, 0.16f}, 3, 2);
    game.leftRubberStrip = &back.transform();
    game.rightRubberStrip = &front.transform();
    // Two figures are made whatever maxPofoCount says, which suits the default of three shots with
    // one Pofo in the sling. They line up leftwards at x = -9.3 and -10.15.
    for (int i = 0; i < 2; ++i) {
        auto& waiting = GameObject::Create("Waiting" + std::to_string(i));
        waiting.transform().SetPosition({-9.3f - 0.85f * float(i), kGround + 0.38f, 0.f});
        LayeredSprite(waiting, art::PofoWhole(), {0.8f, 0.8f}, 3);
        game.remainingPofosVisual.push_back(&waiting);
    }
    auto& dots = GameObject::Create("Trajectory");
    for (int i = 0; i < game.trajectorySegments; ++i) {
        auto& dot = GameObject::Create("Dot" + std::to_string(i), &dots.transform());
        // Dots shrink along the flight, from 0.26 to 0.152 with the default ten. The size would
        // turn negative from the 23rd dot on, so a larger trajectorySegments needs a smaller step.
        const float size = 0.26f - 0.012f * float(i);
        LayeredSprite(dot, art::AngryDot(), {size, size}, 4);
        dot.SetActive(false);
        game.trajectoryLine.push_back(&dot.transform());
    }
    PointBurst(engine::particles::Dust, 4);
    auto& moves = camera.AddComponent<AngryCameraMovement>();
    moves.launchPositionOffset = {6.5f, 2.8f};
    moves.followPofoOffset = {5.f, 2.8f};
    moves.targetStructureOffset = {-8.5f, 2.8f};
    moves.overviewModeOffset = {0.f, 5.f};
    return game;
}

namespace {

// The same JSON file is read twice, once for the shared minigame settings and once for the levels
// and tuning. The world comes first because the power-up callbacks capture the game, and the stick
// comes after the screens because it needs their playfield.
void BuildAngryScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/angry.json", kAngryId);
    AngryPofo& game = BuildAngryWorld(AngryContent::Load("minigames/angry.json"));
    AngryPofo* g = &game;
    MinigameScreenOptions options;
    options.powerups = {
        {"VELOCIDAD", &art::AngrySpeedIcon(), [g] { g->SpeedPowerup(); }},
        {"BOMBA", &art::AngryBombIcon(), [g] { g->BombPowerup(); }},
        {"PUNTOS x2", &art::LevelStar(), [g] { g->PointsPowerup(); }},
    };
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    BuildJoystick(*screens.playfield, game);
    // A look over the whole field and back.
    auto& view = ui::Place(*screens.playfield, "Overview", {0, 1}, {0, 1}, {30, -40}, {230, 120});
    ui::ArtButton(view.gameObject(), ui::colors::Sky, "VISTA", 50.f).onClick.AddListener([] {
        // The camera is looked up at each press instead of being captured, and without a camera or
        // its movement component the press does nothing.
        if (auto* cam = engine::Camera::main())
            if (auto* moves = cam->gameObject().GetComponent<AngryCameraMovement>()) moves->ToggleOverviewMode();
    });
    screens.menu->onPlay.AddListener([g] { g->StartNewLevel(); });
    screens.gameOver->onRevive.AddListener([g] { g->Revive(); });
}

// The variable exists only for its initialiser, which adds the game to the registry during static
// initialisation, so no other code has to call in here.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kAngryId, "AngryPofo", BuildAngryScene, RegisterAngryConsoleCommands, /*landscape*/ true});

}  // namespace
}  // namespace pofo
