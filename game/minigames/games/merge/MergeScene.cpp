// Pofo Merge (minigame 13): a candy jar on a shop counter, Pofo above it holding the next
// creature, and the announced one in the corner.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/games/merge/MergeArt.h"
#include "game/minigames/games/merge/MergeScene.h"
#include "game/minigames/games/merge/PlayerSuika.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The jar: inner width 4.8, floor top at y -4.6, rim at 3.56; the danger zone is the strip
// between the dashed line (2.46) and the rim.
constexpr float kInnerHalf = 2.4f, kFloor = -4.6f, kRim = 3.56f, kDangerLine = 2.46f, kWall = 0.44f;
constexpr float kDropperY = 4.15f;
constexpr float kCameraY = 0.9f, kCameraSize = 6.6f;

// An unseen box collider; the jar's picture is drawn separately, so changing one means adjusting
// the other.
void Solid(const char* name, Vec3 at, Vec2 size) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>().SetSize(size);
}

void BuildWorld() {
    MainCamera({0.f, kCameraY}, kCameraSize, engine::Color::Hex(0xFFE3D6));

    auto& backdrop = GameObject::Create("Backdrop");
    backdrop.transform().SetPosition({0.f, kCameraY, 0.f});
    // The camera size counts as half the visible height: 6.6 gives 13.2 high and 7.425 wide at
    // 1080 by 1920. The extra 0.2 keeps the edges out of view.
    const float h = 2.f * kCameraSize;
    LayeredSprite(backdrop, art::MergeBackdrop(), {h * 1080.f / 1920.f + 0.2f, h + 0.2f}, 0);

    auto& jar = GameObject::Create("Jar");
    jar.transform().SetPosition({0.f, (kRim + 0.4f + kFloor - kWall) * 0.5f, 0.f});
    LayeredSprite(jar, art::MergeJar(), {5.6f, 8.6f}, 1);
    // With these constants the walls are 9 high around y -0.74, from -5.24 to 3.76, which is 0.2
    // past both the rim and the underside of the floor.
    const float wallMid = (kRim + kFloor - kWall) * 0.5f, wallHeight = kRim - kFloor + kWall + 0.4f;
    // Shifting the centre out by half the wall's thickness, to x -2.62, puts the inner face
    // exactly at -2.4.
    Solid("WallLeft", {-kInnerHalf - kWall * 0.5f, wallMid, 0.f}, {kWall, wallHeight});
    Solid("WallRight", {kInnerHalf + kWall * 0.5f, wallMid, 0.f}, {kWall, wallHeight});
    // Runs under both walls, 5.68 wide, so the corners have no gap; its top face lies at kFloor.
    Solid("Floor", {0.f, kFloor - kWall * 0.5f, 0.f}, {2.f * kInnerHalf + 2.f * kWall, kWall});
    auto& danger = GameObject::Create("DangerZone");
    // MergeCreature's trigger callbacks compare against this tag, so renaming it here alone would
    // stop the danger timer.
    danger.SetTag("Enemy");
    danger.transform().SetPosition({0.f, (kDangerLine + kRim) * 0.5f, 0.f});
    auto& zone = danger.AddComponent<engine::BoxCollider2D>();
    zone.SetSize({2.f * kInnerHalf, kRim - kDangerLine});
    // As a trigger it reports creatures without blocking their fall.
    zone.SetTrigger(true);

    PointBurst(engine::particles::Sparkles, 4);
}

PlayerSuika& BuildDropper(const MergeContent& content) {
    auto& dropper = GameObject::Create("Dropper");
    dropper.transform().SetPosition({0.f, kDropperY, 0.f});
    auto& player = dropper.AddComponent<PlayerSuika>();
    player.content = content;
    // The dropper reads these two from its own fields, not from content, so they need copying as
    // well. The cooldown is read from content directly.
    player.xLimit = content.xLimit;
    player.dangerSeconds = content.dangerSeconds;
    player.creaturesRoot = &GameObject::Create("Creatures");

    auto& guide = GameObject::Create("Guide", &dropper.transform());
    // From 4.15 down to -4.6 is 8.75. The guide hangs half of that below the dropper, and as its
    // child it slides along with it.
    const float guideLength = kDropperY - kFloor;
    guide.transform().SetLocalPosition({0.f, -guideLength * 0.5f, 0.f});
    LayeredSprite(guide, art::MergeGuide(), {0.05f, guideLength}, 1, 5);
    auto& pofo = GameObject::Create("Pofo", &dropper.transform());
    pofo.transform().SetLocalPosition({0.f, 0.95f, 0.f});
    LayeredSprite(pofo, art::PofoWhole(), {1.35f, 1.35f}, 3);
    auto& preview = GameObject::Create("Preview", &dropper.transform());
    // The level 0 drawing and size are placeholders until ShowPreview sets those of the held
    // creature.
    player.previewSprite = &LayeredSprite(preview, art::MergeCreature(0), {0.6f, 0.6f}, 3, 1);
    return player;
}

void BuildNextPanel(GameObject& playfield, PlayerSuika& player) {
    using namespace pofo::ui;
    auto& panel = Place(playfield, "Next", {0, 1}, {0, 1}, {30, -40}, {260, 250});
    PanelImage(panel.gameObject(), colors::Cream.WithAlpha(0.92f), 44.f);
    auto& title = Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -8}, {236, 60});
    LabelStyle style;
    style.size = 38.f;
    style.color = colors::Ink;
    style.outline = false;
    Label(title.gameObject(), "SIGUIENTE", style);
    auto& image = Place(panel.gameObject(), "Creature", {0.5f, 0}, {0.5f, 0}, {0, 18}, {150, 162});
    // Handing the image to the dropper lets ShowPreview change the announced creature without
    // knowing the panel.
    player.nextCreatureImage = &ArtImage(image.gameObject(), art::MergeCreature(0));
}

void BuildMergeScene(engine::Scene&) {
    // The same JSON file serves twice: here for the shared minigame settings, below for the merge
    // levels and tuning.
    MinigameSettings settings = MinigameSettings::Load("minigames/merge.json", kMergeId);
    PlayerSuika& player = BuildMergeWorld(MergeContent::Load("minigames/merge.json"));
    // The callbacks below run after this function has returned, so they copy this pointer and need
    // the dropper to be alive when they fire.
    PlayerSuika* p = &player;

    MinigameScreenOptions options;
    // The first two raise flags on the dropper that later spawns and picks read. Creatures already
    // in the jar keep the scale they were spawned with.
    options.powerups = {
        {"MINI", &art::MergeMiniIcon(), [p] { p->SetMiniSize(); }},
        {"EVOLUCION", &art::MergeSkipIcon(), [p] { p->SetSkipFirstEvo(); }},
        {"PUNTOS x2", &art::MergeDoubleIcon(), [] {
             if (GameplayStats::instance) GameplayStats::instance->DoubleScore();
         }},
    };
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    BuildNextPanel(*screens.playfield, player);
    screens.menu->onPlay.AddListener([p] { p->StartMove(); });
    screens.gameOver->onGameOver.AddListener([p] { p->StopMove(); });
    // Sets canMove directly because StartMove would reset the drop count and replace the held
    // creature. The zone is cleared first, so play resumes without a creature about to end it
    // again.
    screens.gameOver->onRevive.AddListener([p] {
        p->ClearDangerZone();
        p->canMove = true;
    });
}

}  // namespace

// The dropper comes back idle: until StartMove is called, Drop returns false and input is ignored.
PlayerSuika& BuildMergeWorld(const MergeContent& content) {
    BuildWorld();
    return BuildDropper(content);
}

namespace {

// The initializer registers the scene during static initialization, before any lookup made from
// main; the variable itself is not read.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kMergeId, "PofoMerge", BuildMergeScene, RegisterMergeConsoleCommands});

}  // namespace
}  // namespace pofo
