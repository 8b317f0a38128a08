// Pofo Wood (minigame 27): a forest clearing, the tree in the middle and Pofo with its axe on
// one side. Tap a half of the screen (or an arrow key) to chop from that side.
#include <memory>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/framework/blocks/InstantButton.h"
#include "game/minigames/games/wood/WoodArt.h"
#include "game/minigames/games/wood/WoodPlayer.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

// Builds the chopping scene and wires it to WoodPlayer, which holds the game state. The builder
// helpers place the branches, stands, axes, shields and chip emitters and store pointers to them
// in WoodPlayer's arrays, where index 0 is the left side and 1 the right. Taps and the console
// command both end in WoodPlayer::ActSide, while the power-up button and the console reach
// ActivateShield. The logic object stays inactive until the pointers are filled in, and the
// registration at the end ties the id to the scene builder and the console command.
constexpr int kWoodId = 27;
constexpr float kColumnBase = 680.f;  // canvas height of Pofo's level
constexpr float kStandX = 270.f;      // stands' distance from the trunk's middle
constexpr int kBranchObjects = 12;    // more than can be on the trunk (5) plus those shrinking

// The holder is a zero-size point on the trunk's middle line and the picture hangs off it to the
// left. With its pivot on the right edge at -70, the picture spans x -430 to -70, so flipping the
// holder's x scale would mirror it to the other side of the trunk.
GameObject& BuildBranch(GameObject& column, int i) {
    RectTransform& holder = Place(column, "Branch" + std::to_string(i), {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform& look = Place(holder.gameObject(), "Look", {0.5f, 0.5f}, {1, 0.5f}, {-70, 0}, {360, 172});
    ArtImage(look.gameObject(), art::WoodBranch());
    return holder.gameObject();
}

// Set up as a one-shot effect: with looping and playOnEnable off, nothing flies until something
// plays the returned system. The limit of 64 leaves room for six overlapping bursts of 10.
engine::ParticleSystem& Chips(GameObject& parent, const char* name, float x) {
    RectTransform& rt = Place(parent, name, {0.5f, 0}, {0.5f, 0.5f}, {x, kColumnBase - 110.f}, {10, 10});
    auto& ps = rt.gameObject().AddComponent<engine::ParticleSystem>();
    ps.main.looping = false;
    ps.main.playOnEnable = false;
    ps.main.duration = 0.2f;
    ps.main.startLifetime = {0.35f, 0.6f};
    ps.main.startSpeed = {500.f, 900.f};
    ps.main.startSize = {26.f, 40.f};
    ps.main.startRotation = {0.f, 360.f};
    ps.main.gravityModifier = 1.f;
    ps.main.maxParticles = 64;
    // No steady stream, so the burst at time 0 is the sole source of chips.
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{.time = 0, .count = 10}};
    // The sign of x picks the side: -130 gives direction 135 and 130 gives 45, mirror images about
    // the vertical.
    ps.shape = {.shape = engine::EmitterShape::Circle, .direction = x < 0 ? 135.f : 45.f, .radius = 10.f, .arc = 70.f};
    ps.lifetime.rotationSpeed = {-720.f, 720.f};
    ps.lifetime.color = engine::ColorGradient::FadeOut(0.3f);
    ps.drawing = std::make_shared<engine::Drawing>(art::WoodChip());
    rt.gameObject().AddComponent<engine::ui::ParticleGraphic>();
    return ps;
}

// Side must be 0 or 1, as it indexes WoodPlayer's arrays. The stand has no size of its own, so
// flipping its x scale mirrors its children about the stand's x.
void BuildStand(GameObject& field, WoodPlayer& player, int side) {
    const float x = side == 0 ? -kStandX : kStandX;
    RectTransform& stand = Place(field, side == 0 ? "StandLeft" : "StandRight", {0.5f, 0}, {0.5f, 0}, {x, 0}, {0, 0});
    // Pofo faces the trunk: right from the left stand.
    stand.gameObject().transform().SetLocalScale({side == 0 ? 1.f : -1.f, 1, 1});
    player.positions[side] = &stand.gameObject();
    // Built as the left stand; the right one is its mirror image.
    const float toward = 1.f;
    // The pivot near the bottom of the picture makes rotation swing the axe around its handle end.
    // The offset of 110 points at the trunk on both sides: -270 + 110 = -160 on the left, and
    // mirrored 270 - 110 = 160 on the right.
    RectTransform& axe = Place(stand.gameObject(), "Axe", {0.5f, 0}, {0.5f, 0.05f}, {110.f * toward, kColumnBase - 130.f}, {120, 195});
    ArtImage(axe.gameObject(), art::WoodAxe());
    axe.gameObject().transform().SetLocalEulerAngles({0, 0, 30.f * toward});
    player.axes[side] = &axe.gameObject();
    RectTransform& trail = Place(stand.gameObject(), "Trail", {0.5f, 0}, {0.5f, 0.5f}, {150.f * toward, kColumnBase - 60.f}, {260, 260});
    ArtImage(trail.gameObject(), art::WoodTrail());
    trail.gameObject().transform().SetLocalScale({toward, 1, 1});
    trail.gameObject().SetActive(false);
    player.trails[side] = &trail.gameObject();
}

// In front of Pofo, one per stand.
void BuildShield(GameObject& field, WoodPlayer& player, int side) {
    const float x = side == 0 ? -kStandX : kStandX;
    // Placed on the field, not on the stand, so the stand's mirroring does not touch it. Its
    // centre, 680 - 115 = 565, matches Pofo's, whose 270-high picture starts at 430; the two
    // offsets have to change together.
    RectTransform& shield = Place(field, side == 0 ? "ShieldLeft" : "ShieldRight", {0.5f, 0}, {0.5f, 0.5f},
                                  {x, kColumnBase - 115.f}, {340, 340});
    ArtImage(shield.gameObject(), art::ShieldBubble());
    shield.gameObject().SetActive(false);
    player.shields[side] = &shield.gameObject();
}

// Anchor and pivot are the same corner, so the area grows inward from it: two areas of 540 meet in
// the middle of a canvas 1080 wide. The listener keeps a plain pointer, so the player must live as
// long as the button.
void TapArea(GameObject& field, const char* name, Vec2 anchor, WoodPlayer* player, int side) {
    RectTransform& rt = Place(field, name, anchor, anchor, {0, 0}, {540, 1500});
    SolidImage(rt.gameObject(), engine::colors::Clear, true);
    auto& button = rt.gameObject().AddComponent<InstantButton>();
    // Keeps the touch area at full size while it is held.
    button.pressedScale = 1.f;
    button.onPress.AddListener([player, side] {
        // Asked at each press, so taps do nothing while the menu blocks game input. The console
        // command calls ActSide without this check.
        if (MinigameMenu::GameInputAllowed()) player->ActSide(side);
    });
}

std::string State() {
    WoodPlayer* p = WoodPlayer::instance;
    if (!p) throw engine::ConsoleError("Pofo Wood is not open");
    std::string next = "-";
    for (const WoodBranch& b : p->activeTreePieces) {
        // Looks one cut ahead: the branch's height plus the column's step per cut. A sum of -0.5
        // is reported, while exactly 0 or -0.75 is not; if several branches fit, the last in the
        // list wins.
        const float h = p->HeightOf(b) + p->pieceParentPosPerCut;
        if (h > -0.75f && h < 0.f) next = b.Side() == 0 ? "L" : "R";
    }
    return "chops=" + std::to_string(p->chops) + " side=" + (p->currentSide == 0 ? "L" : "R") +
           " shield=" + std::to_string(p->shieldActive ? 1 : 0) + " column=" + engine::FormatFixed(p->columnY, 2) +
           " branches=" + std::to_string(p->activeTreePieces.size()) + " next=" + next;
}

void RegisterWoodConsole() {
    engine::Console::Register("wood", "[left|right|shield]", [](const engine::Console::Args& a) -> std::string {
        WoodPlayer* p = WoodPlayer::instance;
        if (!p) throw engine::ConsoleError("Pofo Wood is not open");
        // One known word acts, no word just reads the state, and anything else, such as "left
        // right", throws the usage text. The state is built after the action, so the reply shows
        // its result.
        if (a.size() == 1 && (a[0] == "left" || a[0] == "right")) p->ActSide(a[0] == "left" ? 0 : 1);
        else if (a.size() == 1 && a[0] == "shield") p->ActivateShield();
        else if (!a.empty()) throw engine::ConsoleError("usage: wood [left|right|shield]");
        return State();
    });
}

void BuildWoodScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/wood.json", kWoodId);
    MinigameScreenOptions options;
    // These callbacks are made before WoodPlayer exists, so they look up the instance when pressed
    // and do nothing if there is none.
    options.powerups = {{"ESCUDO", &art::ShieldIcon(),
                         [] {
                             if (WoodPlayer::instance) WoodPlayer::instance->ActivateShield();
                         }},
                        {"PUNTOS x2", &art::CoinIcon(), [] {
                             if (GameplayStats::instance) GameplayStats::instance->DoubleScore();
                         }}};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    GameObject& field = *screens.playfield;
    ArtImage(field, art::WoodBackdrop());

    GameObject& logic = GameObject::Create("Wood", &field.transform());
    // Inactive while the pointers below are filled in, so the component does not run with half of
    // its references.
    logic.SetActive(false);
    auto& wood = logic.AddComponent<WoodPlayer>();
    std::vector<std::string> tuningErrors;
    // Each value comes with its allowed range. Errors are logged and the scene is still built.
    LoadTuning("minigames/wood.json",
               {{"branchChance", &wood.branchChance, 0.f, 1.f}, {"branchSpawnHeight", &wood.treePieceSpawnHeight, 1.f, 6.f}},
               tuningErrors);
    for (const std::string& e : tuningErrors) engine::Log::Error(e);

    // Height 0 in this column is Pofo's level. It comes before the trunk so that the trunk, 120 to
    // each side, covers the inner 50 units of a branch.
    RectTransform& column = Place(field, "Branches", {0.5f, 0}, {0.5f, 0}, {0, kColumnBase}, {0, 0});
    wood.treePieceParent = &column.gameObject();
    for (int i = 0; i < kBranchObjects; ++i) wood.treePieces.push_back(&BuildBranch(column.gameObject(), i));

    RectTransform& trunk = Place(field, "Trunk", {0.5f, 0}, {0.5f, 0}, {0, 440}, {240, 1800});
    ArtImage(trunk.gameObject(), art::WoodTrunk());
    wood.trunkMesh = &trunk.gameObject();
    // Its top, 236 + 210 = 446, overlaps the trunk's lower end at 440 and hides the cut edge.
    RectTransform& stump = Place(field, "Stump", {0.5f, 0}, {0.5f, 0}, {0, 236}, {470, 210});
    ArtImage(stump.gameObject(), art::WoodStump());

    BuildStand(field, wood, 0);
    BuildStand(field, wood, 1);
    // Starts at the left stand's x. The shields are built after it so that they lie in front.
    RectTransform& pofo = Place(field, "Pofo", {0.5f, 0}, {0.5f, 0}, {-kStandX, kColumnBase - 250.f}, {270, 270});
    ArtImage(pofo.gameObject(), art::PofoWhole());
    wood.pofoAppereance = &pofo.gameObject();
    BuildShield(field, wood, 0);
    BuildShield(field, wood, 1);
    wood.cutParticles[0] = &Chips(field, "ChipsLeft", -130.f);
    wood.cutParticles[1] = &Chips(field, "ChipsRight", 130.f);

    // Last on the field, so no picture lies over the touch areas.
    TapArea(field, "TapLeft", {0, 0}, &wood, 0);
    TapArea(field, "TapRight", {1, 0}, &wood, 1);
    // Must stay after the last pointer is assigned.
    logic.SetActive(true);

    WoodPlayer* w = &wood;
    screens.gameOver->onRevive.AddListener([w] { w->Revive(); });
}

// Initialising this constant runs Add during static initialisation, which puts the minigame in the
// registry without an explicit call.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kWoodId, "PofoWood", BuildWoodScene, RegisterWoodConsole});

}  // namespace
}  // namespace pofo
