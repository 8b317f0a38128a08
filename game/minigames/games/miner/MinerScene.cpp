// Pofo Miner (minigame 28): a shaft under a meadow, Pofo with its pickaxe on the column of
// blocks. Tap the screen (or Space) to dig; hold the fuse button (or D) to defuse.
#include <cctype>
#include <memory>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include "game/minigames/framework/blocks/InstantButton.h"
#include "game/minigames/games/miner/MineDifuseButton.h"
#include "game/minigames/games/miner/MinerArt.h"
#include "game/minigames/games/miner/MinerPlayer.h"
#include "game/ui/SoundSource.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

// Used both to load the settings and to register the game, so the two cannot drift apart.
constexpr int kMinerId = 28;
constexpr float kGround = 1320.f;  // Pofo's feet on screen
// A dig returns its block before taking another, so five are in use at a time and three wait.
constexpr int kBlocks = 8;          // the column of five plus spares
// A piece falls for 0.5 s and a swing lasts 0.25 s by default, so about three are in the air at
// once. Raising fractureSeconds or shortening the swing calls for more.
constexpr int kBroken = 6;

// Indexed by the value of MinableCubeType, and the console casts an index back to that type, so
// the order must match the enum.
const char* kTypeNames[] = {"Stone", "Coal", "Iron", "Gold", "Diamond", "Tnt"};

// Makes a one-shot puff that stays idle until Play is called: no looping, no start on enable and
// no steady rate, just one burst of count particles. Speeds spread from 40% of the given value up
// to all of it, so 500 gives 200 to 500.
engine::ParticleSystem& Burst(GameObject& parent, const char* name, engine::Color color, int count, float speed) {
    RectTransform& rt = Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& ps = rt.gameObject().AddComponent<engine::ParticleSystem>();
    ps.main.looping = false;
    ps.main.playOnEnable = false;
    ps.main.duration = 0.2f;
    ps.main.startLifetime = {0.35f, 0.7f};
    ps.main.startSpeed = {speed * 0.4f, speed};
    ps.main.startSize = {50.f, 110.f};
    ps.main.startColor = color;
    ps.main.maxParticles = 96;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{.time = 0, .count = count}};
    ps.shape = {.shape = engine::EmitterShape::Circle, .direction = 90.f, .radius = 60.f, .arc = 360.f};
    ps.lifetime.drag = 3.f;
    ps.lifetime.color = engine::ColorGradient::FadeOut(0.4f);
    ps.drawing = engine::particles::Puff();
    rt.gameObject().AddComponent<engine::ui::ParticleGraphic>();
    return ps;
}

// Hangs the pickaxe, body and shield on a holder of no size whose origin is Pofo's feet.
// MinerPlayer moves only the holder, and the parts follow.
void BuildPofo(GameObject& mine, MinerPlayer& miner) {
    RectTransform& holder = Place(mine, "Pofo", {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0});
    // The pivot is near the bottom of the handle, so the swing turns the head round Pofo's grip
    // and not round the middle of the picture.
    RectTransform& pick = Place(holder.gameObject(), "Pickaxe", {0.5f, 0.5f}, {0.5f, 0.05f}, {95, 70}, {150, 180});
    ArtImage(pick.gameObject(), art::MinerPickaxe());
    // The same 20 degrees that the swing in MineCube comes back to; change both together, or the
    // pickaxe will rest differently after the first dig.
    pick.gameObject().transform().SetLocalEulerAngles({0, 0, 20.f});
    RectTransform& body = Place(holder.gameObject(), "Body", {0.5f, 0.5f}, {0.5f, 0}, {0, -6}, {230, 230});
    ArtImage(body.gameObject(), art::PofoWhole());
    RectTransform& shield = Place(holder.gameObject(), "Shield", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {300, 300});
    ArtImage(shield.gameObject(), art::ShieldBubble());
    shield.gameObject().SetActive(false);
    miner.pofo = &holder.gameObject();
    miner.pickaxe = &pick.gameObject();
    miner.shield = &shield.gameObject();
}

// Builds the round hold button with its progress ring and fuse sound. The button component sits on
// the disc, so hiding it hides the ring, icon and label while the outer holder stays active.
MineDifuseButton& BuildDefuseButton(GameObject& field) {
    RectTransform& rt = Place(field, "Defuse", {1, 0}, {1, 0}, {-50, 90}, {300, 340});
    RectTransform& disc = Place(rt.gameObject(), "Disc", {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 300});
    // An invisible image that catches the touches for the whole disc. The back, ring and icon have
    // raycasts switched off so that they don't take the press from it.
    SolidImage(disc.gameObject(), engine::colors::Clear, true);
    RectTransform& back = Fill(disc.gameObject(), "Back", 18);
    PanelImage(back.gameObject(), Color::Hex(0x2E2545, 0.85f), 132.f).raycastTarget = false;
    RectTransform& ring = Fill(disc.gameObject(), "Fill");
    auto& fill = ArtImage(ring.gameObject(), art::MinerFuseRing());
    // Drawn as a radial fill, the ring can show progress by its amount alone, and it starts empty.
    fill.type = engine::ui::ImageType::Filled;
    fill.fillMethod = engine::ui::FillMethod::Radial360;
    fill.SetFillAmount(0.f);
    fill.raycastTarget = false;
    RectTransform& icon = Fill(disc.gameObject(), "Icon", 70);
    ArtImage(icon.gameObject(), art::MinerTntIcon()).raycastTarget = false;
    RectTransform& label = Place(disc.gameObject(), "Label", {0.5f, 0}, {0.5f, 1}, {0, 0}, {300, 60});
    LabelStyle style;
    style.size = 40.f;
    Label(label.gameObject(), "MANTEN!", style);
    auto& button = disc.gameObject().AddComponent<MineDifuseButton>();
    button.fillImage = &fill;
    auto& fuse = disc.gameObject().AddComponent<SoundSource>();
    fuse.clip = SoundSource::Clip("fuse");
    fuse.outputGroup = "SFX";
    // The length of a hold is not known beforehand, so the clip repeats for as long as it is left
    // playing.
    fuse.loop = true;
    button.audioSource = &fuse;
    return button;
}

// Sums the game up in one line for the console, such as "digs=12 top=Gold mining=0 shield=0
// defuse=hidden" followed by the fill and the column. The column is listed top first, so its first
// name equals top.
std::string State() {
    MinerPlayer* m = MinerPlayer::instance;
    if (!m) throw engine::ConsoleError("Pofo Miner is not open");
    std::string column;
    for (MinableCube* c : m->activeCubes) column += std::string(column.empty() ? "" : ",") + kTypeNames[int(c->currentType)];
    const MineDifuseButton* b = m->mineDifuseButton;
    // Looks at the whole hierarchy, so a button under a hidden parent also counts as hidden.
    const bool shown = b && b->gameObject().activeInHierarchy();
    return "digs=" + std::to_string(m->digs) + " top=" + kTypeNames[int(m->TopType())] + " mining=" +
           std::to_string(m->isMining ? 1 : 0) + " shield=" + std::to_string(m->shieldActive ? 1 : 0) +
           " defuse=" + (shown ? "shown" : "hidden") + " fill=" + engine::FormatFixed(b ? b->fill : 0.f, 2) +
           " column=" + column;
}

void RegisterMinerConsole() {
    // With no arguments the command changes nothing and just reports. The other forms act first,
    // so the answer shows the state after the change.
    engine::Console::Register("miner", "[dig|shield|top TYPE]", [](const engine::Console::Args& a) -> std::string {
        MinerPlayer* m = MinerPlayer::instance;
        if (!m) throw engine::ConsoleError("Pofo Miner is not open");
        if (a.size() == 1 && a[0] == "dig") {
            // Goes straight to the digger without asking whether game input is allowed; MineCube's
            // own checks for a running swing or a loss still apply.
            m->MineCube(false);
        } else if (a.size() == 1 && a[0] == "shield") {
            m->ActivateShield();
        } else if (a.size() == 2 && a[0] == "top") {
            int type = -1;
            auto lower = [](std::string s) {
                // The cast matters because tolower is undefined for negative values, which a plain
                // char can hold.
                for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                return s;
            };
            for (int i = 0; i < 6; ++i)
                if (lower(a[1]) == lower(kTypeNames[i])) type = i;
            // An unknown name leaves type at -1, and an empty column has no front block to change;
            // both are refused before the column is touched.
            if (type < 0 || m->activeCubes.empty()) throw engine::ConsoleError("miner top: Stone, Coal, Iron, Gold, Diamond or Tnt");
            m->activeCubes.front()->EnableMinableCube(MinableCubeType(type));
        } else if (!a.empty()) {
            throw engine::ConsoleError("usage: miner [dig|shield|top TYPE]");
        }
        return State();
    });
}

// Builds the screens, then the digger on an inactive object, then each piece it points to, and
// switches it on last. New pieces that MinerPlayer::Awake or Start uses must be added before that
// switch.
void BuildMinerScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/miner.json", kMinerId);
    MinigameScreenOptions options;
    // These actions look the digger up when they run, because it does not exist yet when the
    // options are put together.
    options.powerups = {{"ESCUDO", &art::ShieldIcon(),
                         [] {
                             if (MinerPlayer::instance) MinerPlayer::instance->ActivateShield();
                         }},
                        {"PUNTOS x2", &art::CoinIcon(), [] {
                             if (GameplayStats::instance) GameplayStats::instance->DoubleScore();
                         }}};
    MinigameScreens screens = BuildMinigameScreens(settings, options);
    GameObject& field = *screens.playfield;
    ArtImage(field, art::MinerBackdrop());

    GameObject& logic = GameObject::Create("Miner", &field.transform());
    // Kept inactive while its fields are filled in, so that Awake does not run on null pointers
    // and empty pools.
    logic.SetActive(false);
    auto& miner = logic.AddComponent<MinerPlayer>();

    // Starts one tile below the bottom of the field. Place lifts it by less than 480, so its lower
    // edge never rises into view, and its top stays at 2400 or higher.
    RectTransform& strata = Place(field, "Strata", {0.5f, 0}, {0.5f, 0}, {0, -480}, {1080, 2880});
    ArtImage(strata.gameObject(), art::MinerStrata());
    miner.strata = &strata.gameObject();
    // The origin of the mine is ground level, where Pofo first stands. Blocks, pieces, dust and
    // blast are all placed relative to it and scroll with it.
    RectTransform& mine = Place(field, "Mine", {0.5f, 0}, {0.5f, 0.5f}, {0, kGround}, {0, 0});
    miner.mine = &mine.gameObject();
    // Reaches 20 units below ground level, overlapping the top of the first block so that no seam
    // shows between them.
    RectTransform& surface = Place(mine.gameObject(), "Surface", {0.5f, 0.5f}, {0.5f, 0}, {0, -20}, {1080, 1000});
    ArtImage(surface.gameObject(), art::MinerSurface());
    for (int i = 0; i < kBlocks; ++i) {
        // The size equals the default unitSize of MinerPlayer, so blocks one unit apart touch
        // without gaps. Change the two together.
        RectTransform& rt = Place(mine.gameObject(), "Block" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 240});
        auto& cube = rt.gameObject().AddComponent<MinableCube>();
        cube.look = &ArtImage(rt.gameObject(), art::MinerBlock(0));
        miner.disabledCubes.push_back(&cube);
    }
    for (int i = 0; i < kBroken; ++i) {
        RectTransform& rt = Place(mine.gameObject(), "Broken" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 240});
        miner.fracturedCubes.push_back(&ArtImage(rt.gameObject(), art::MinerBrokenBlock(0)));
    }
    miner.dust = &Burst(mine.gameObject(), "Dust", Color::Hex(0xB8A48E), 12, 500.f);
    BuildPofo(mine.gameObject(), miner);
    RectTransform& blast = Place(mine.gameObject(), "Blast", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 560});
    ArtImage(blast.gameObject(), art::MinerBlast());
    blast.gameObject().SetActive(false);
    miner.explosion = &blast.gameObject();
    // The smoke is a child of the blast, so it can only play while the blast is active; MineCube
    // switches the blast on first.
    miner.explosionParticles = &Burst(blast.gameObject(), "Smoke", Color::Hex(0x5A5050), 24, 900.f);

    RectTransform& depth = Place(field, "Depth", {0, 1}, {0, 1}, {40, -200}, {300, 90});
    LabelStyle depthStyle;
    depthStyle.size = 56.f;
    depthStyle.alignment = engine::ui::TextAnchor::MiddleLeft;
    miner.depthText = &Label(depth.gameObject(), "0 m", depthStyle);
    // Belongs to the field and not the mine, so the message stays 330 units above Pofo's feet
    // while the shaft scrolls.
    RectTransform& ore = Place(field, "OreText", {0.5f, 0}, {0.5f, 0.5f}, {0, kGround + 330.f}, {900, 140});
    LabelStyle oreStyle;
    oreStyle.size = 110.f;
    miner.oreText = &Label(ore.gameObject(), "", oreStyle);
    ore.gameObject().SetActive(false);

    // A clear image over the whole field makes any spot a dig button. The defuse button overlaps
    // it and is created afterwards; keep that order.
    RectTransform& tap = Fill(field, "TapDig");
    SolidImage(tap.gameObject(), engine::colors::Clear, true);
    auto& dig = tap.gameObject().AddComponent<InstantButton>();
    // Keeps the area at full size while pressed, so its edges go on taking touches.
    dig.pressedScale = 1.f;
    MinerPlayer* m = &miner;
    dig.onPress.AddListener([m] {
        // MineCube does not look at menus or pauses itself, so the check has to be made here, as
        // Update does for the key.
        if (MinigameMenu::GameInputAllowed()) m->MineCube(false);
    });
    miner.mineDifuseButton = &BuildDefuseButton(field);
    // Runs Awake now that every field is set and the mine and strata stand where their rest
    // heights should be read.
    logic.SetActive(true);
    screens.gameOver->onRevive.AddListener([m] { m->Reset(); });
}

// Registers the game during static initialisation, with its scene builder and console command; the
// variable exists only to make that call happen.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kMinerId, "PofoMiner", BuildMinerScene, RegisterMinerConsole});

}  // namespace
}  // namespace pofo
