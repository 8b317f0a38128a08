// Pofo Futbol (minigame 12): a night stadium, two goals, Pofo in its team's shirt against a
// computer rival in another. Arrows or A/D run, Space/W/Up jumps, Q kicks; the same on the
// four buttons at the bottom. The team is picked on the start menu.
#include <memory>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/blocks/InstantButton.h"
#include "game/minigames/games/futbol/EnemySoccerInput.h"
#include "game/minigames/games/futbol/FutbolArt.h"
#include "game/minigames/games/futbol/FutbolGameMode.h"
#include "game/minigames/games/futbol/FutbolMatch.h"
#include "game/minigames/games/futbol/FutbolTournamentView.h"
#include "game/minigames/games/futbol/TournamentManager.h"
#include "game/minigames/games/futbol/FutbolScene.h"
#include "game/core/FutbolTeam.h"
#include "game/minigames/games/futbol/GameTeamShirt.h"
#include "game/minigames/games/futbol/Porteria.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"
#include "game/minigames/games/futbol/SoccerInput.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

constexpr int kFutbolId = 12;
// Ground is the one wall put on this layer, so the players' groundMask of 1 << 8 = 256 leaves out
// the side walls, the roof and the crossbars.
constexpr int kGroundLayer = 8;
// Top of the pitch in world units. The ground, goals, players and ball limits are placed from it,
// but the stadium picture is not, so moving it means repainting the grass.
constexpr float kGroundTop = -2.4f;
constexpr float kPlayerRadius = 0.6f;

// Copies the drawing, because a sprite holds a shared_ptr and the art functions return plain
// references, whose targets a shared_ptr must not delete.
std::shared_ptr<engine::Drawing> Shared(const engine::Drawing& d) { return std::make_shared<engine::Drawing>(d); }

engine::SpriteRenderer& Sprite(GameObject& on, const engine::Drawing& d, engine::Vec2 size, int order) {
    auto& s = on.AddComponent<engine::SpriteRenderer>();
    s.drawing = Shared(d);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

GameObject& Wall(const char* name, engine::Vec2 at, engine::Vec2 size, int layer = 0) {
    GameObject& g = GameObject::Create(name);
    g.transform().SetPosition({at.x, at.y, 0});
    g.SetLayer(layer);
    g.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return g;
}

Porteria& BuildGoal(const char* name, float side) {
    GameObject& goal = GameObject::Create(name);
    // side is -1 for the left goal and 1 for the right. The picture is 3 units tall, so its centre
    // 1.5 above the pitch puts the posts on the ground.
    goal.transform().SetPosition({side * 8.8f, kGroundTop + 1.5f, 0});
    auto& look = Sprite(goal, art::FutbolGoal(), {1.6f, 3.0f}, 5);
    look.flipX = side > 0;
    // The roof: a ball can land on it, and is then out of reach.
    Wall("Crossbar", {side * 8.8f, kGroundTop + 2.92f}, {1.6f, 0.16f});
    GameObject& mouth = GameObject::Create("Mouth", &goal.transform());
    // The mouth spans 8.4 to 9.6 from the middle (8.8 + 0.2, 1.2 wide), 0.4 behind the goal's
    // front edge at 8.0, so a ball merely at the front does not touch it. Its height runs from the
    // pitch, -2.4, to 0.3, just under the crossbar at 0.44.
    mouth.transform().SetLocalPosition({side * 0.2f, -0.15f, 0});
    auto& trigger = mouth.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({1.2f, 2.7f});
    trigger.SetTrigger(true);
    return mouth.AddComponent<Porteria>();
}

// Builds a player standing on the pitch at x. addInput adds the input component and returns it, so
// the same code serves the person and the computer; as a plain function pointer it takes lambdas
// that capture nothing.
SoccerController& BuildPlayer(const char* name, float x, bool isPlayer, SoccerInput& (*addInput)(GameObject&)) {
    GameObject& p = GameObject::Create(name);
    p.transform().SetPosition({x, kGroundTop + kPlayerRadius, 0});
    auto& rb = p.AddComponent<engine::Rigidbody2D>();
    // The circle would otherwise roll and turn the body and shirt, its children, with it.
    rb.SetFreezeRotation(true);
    auto& circle = p.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kPlayerRadius);
    circle.SetFriction(0.f);
    GameObject& body = GameObject::Create("Body", &p.transform());
    // The body hangs from the foot of the circle, and the 0.08 pivot lets 0.13 units of the 1.6
    // tall picture fall below that point.
    body.transform().SetLocalPosition({0, -kPlayerRadius, 0});
    // Drawing orders go stadium -10, goals 5, body 10, shirt 11, ball 12, so the shirt covers the
    // body and the ball passes in front of both.
    auto& bodySprite = Sprite(body, art::PofoWhole(), {1.6f, 1.6f}, 10);
    bodySprite.pivot = {0.5f, 0.08f};
    bodySprite.flipX = !isPlayer;
    GameObject& shirt = GameObject::Create("Shirt", &p.transform());
    shirt.transform().SetLocalPosition({0, -0.32f, 0});
    auto& shirtSprite = Sprite(shirt, art::FutbolShirt(1), {0.95f, 0.76f}, 11);
    shirtSprite.flipX = !isPlayer;
    auto& team = p.AddComponent<GameTeamShirt>();
    team.isPlayer = isPlayer;
    team.pofoBody = &bodySprite;
    team.spr = &shirtSprite;
    auto& controller = p.AddComponent<SoccerController>();
    controller.rb = &rb;
    controller.input = &addInput(p);
    controller.distToFloor = kPlayerRadius + 0.1f;
    controller.groundMask = 1u << kGroundLayer;
    return controller;
}

SoccerBall& BuildBall() {
    GameObject& b = GameObject::Create("Ball");
    b.transform().SetPosition({0, 1.f, 0});
    auto& rb = b.AddComponent<engine::Rigidbody2D>();
    rb.SetMass(0.3f);
    auto& circle = b.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.3f);
    circle.SetBounciness(0.65f);
    GameObject& look = GameObject::Create("Look", &b.transform());
    Sprite(look, art::FutbolBall(), {0.62f, 0.62f}, 12);
    auto& ball = b.AddComponent<SoccerBall>();
    ball.rb = &rb;
    ball.col = &circle;
    ball.ballAppereance = &look;
    // These limits lie just outside the walls: the side walls' inner faces are at 9.6 and the
    // roof's at 5.9, so a ball that stays between them does not cross 9.8 or 6.
    ball.fieldMin = {-9.8f, kGroundTop - 1.f};
    ball.fieldMax = {9.8f, 6.f};
    // Where the goal roofs begin: 8.8 - 0.8 = 8.0. A ball of radius 0.3 resting on the crossbar,
    // whose top is at 0.6, has its centre at 0.9, above the 0.55 set here.
    ball.goalRoofX = 8.0f;
    ball.goalRoofY = kGroundTop + 2.95f;
    GameObject& confetti = GameObject::Create("Confetti");
    confetti.transform().SetPosition({0, 3.f, 0});
    auto& ps = confetti.AddComponent<engine::ParticleSystem>();
    engine::particles::Confetti(ps, 1.f);
    ps.main.playOnEnable = false;
    ball.particles = &ps;
    return ball;
}

engine::ui::Image& RoundButton(GameObject& field, const char* name, Vec2 anchor, Vec2 at, const engine::Drawing& glyph,
                               Color color, InstantButton*& out) {
    // The anchor doubles as the pivot, so the offset runs from the matching corner of screen and
    // button. A 95 radius on a 190 square makes a circle.
    RectTransform& rt = Place(field, name, anchor, anchor, at, {190, 190});
    PanelImage(rt.gameObject(), color.WithAlpha(0.85f), 95.f);
    RectTransform& icon = Fill(rt.gameObject(), "Icon", 36);
    auto& image = ArtImage(icon.gameObject(), glyph);
    // Without this the icon, lying over the button, could take the touch.
    image.raycastTarget = false;
    out = &rt.gameObject().AddComponent<InstantButton>();
    return image;
}

void BuildButtons(GameObject& field, PlayerSoccerInput& input) {
    // Each RoundButton call points b at its new button, so listeners have to be added before the
    // next call. They hold a raw pointer to the input, which must outlive the buttons.
    InstantButton* b = nullptr;
    PlayerSoccerInput* in = &input;
    // The glyph is what RoundButton returns, so the flip turns the right-pointing arrow and leaves
    // the button alone.
    RoundButton(field, "Left", {0, 0}, {60, 50}, art::FutbolArrow(), colors::Sky, b).gameObject().transform().SetLocalScale({-1, 1, 1});
    b->onPress.AddListener([in] { in->leftHeld = true; });
    b->onRelease.AddListener([in] { in->leftHeld = false; });
    RoundButton(field, "Right", {0, 0}, {290, 50}, art::FutbolArrow(), colors::Sky, b);
    b->onPress.AddListener([in] { in->rightHeld = true; });
    b->onRelease.AddListener([in] { in->rightHeld = false; });
    RoundButton(field, "Jump", {1, 0}, {-290, 50}, art::FutbolJumpGlyph(), colors::Green, b);
    b->onPress.AddListener([in] { in->buttonJump = true; });
    RoundButton(field, "Kick", {1, 0}, {-60, 50}, art::FutbolKickGlyph(), colors::Orange, b);
    b->onPress.AddListener([in] { in->buttonKick = true; });
}

// A team badge: the flag and the name under it.
engine::ui::Image& Badge(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, engine::ui::Text*& label) {
    RectTransform& rt = Place(parent, name, anchor, anchor, at, {260, 250});
    RectTransform& flag = Place(rt.gameObject(), "Flag", {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 134});
    auto& image = ArtImage(flag.gameObject(), art::FutbolFlag(1));
    RectTransform& text = Place(rt.gameObject(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 0}, {260, 110});
    LabelStyle style;
    style.size = 40.f;
    label = &Label(text.gameObject(), "", style);
    return image;
}

// The start menu's team choice, and the two badges over the pitch.
struct TeamPicker : engine::Component {
    static inline TeamPicker* instance = nullptr;
    engine::ui::Image* flag = nullptr;
    engine::ui::Text* name = nullptr;
    GameTeamShirt* pofo = nullptr;
    GameTeamShirt* rival = nullptr;
    engine::ui::Image* pofoFlag = nullptr;
    engine::ui::Image* rivalFlag = nullptr;
    engine::ui::Text* pofoName = nullptr;
    engine::ui::Text* rivalName = nullptr;

    // Puts the saved team in the menu and what the shirts are wearing in the badges. The badge
    // pointers go unchecked, so they must be set whenever pofo or rival is.
    void Show() {
        const FutbolTeam t = FutbolTeams::Saved();
        if (flag) flag->SetDrawing(art::FutbolFlag(int(t)));
        if (name) name->SetText(FutbolTeams::Label(t));
        if (pofo) pofoFlag->SetDrawing(art::FutbolFlag(int(pofo->GetTeam())));
        if (pofo) pofoName->SetText(FutbolTeams::Label(pofo->GetTeam()));
        if (rival) rivalFlag->SetDrawing(art::FutbolFlag(int(rival->GetTeam())));
        if (rival) rivalName->SetText(FutbolTeams::Label(rival->GetTeam()));
    }
    void Awake() override { instance = this; }
    // The shirts have put on their teams by now.
    void Start() override { Show(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Step(int by) {
        // Works on 0..7 and adds the count before the second remainder, since % keeps the sign in
        // C++. From team 1 going back: 0 - 1 = -1, + 8 = 7, then 7 + 1 = team 8. From team 8
        // forward: 8 becomes 0, then team 1.
        int t = int(FutbolTeams::Saved()) - 1 + by;
        t = ((t % kFutbolTeamCount) + kFutbolTeamCount) % kFutbolTeamCount + 1;
        Choose(FutbolTeam(t));
    }
    void Choose(FutbolTeam t) {
        // Saved first because Show() reads the saved team back; Show() comes last so the badges
        // match both shirts.
        FutbolTeams::Save(t);
        if (pofo) pofo->OnEnable();
        // The rival never wears Pofo's shirt.
        if (rival && rival->GetTeam() == t) rival->Wear(FutbolTeams::DrawOther(t, [] { return engine::Random::value(); }));
        Show();
    }
};

// Beside the start menu's card: the team Pofo plays for, with arrows to change it.
GameObject& BuildPicker(GameObject& menu, TeamPicker& picker) {
    RectTransform& strip = Place(menu, "Team", {0, 0.5f}, {0, 0.5f}, {40, 0}, {440, 700});
    PanelImage(strip.gameObject(), colors::Cream, 60.f);
    LabelStyle style;
    style.size = 46.f;
    style.color = colors::Ink;
    style.outline = false;
    RectTransform& title = Place(strip.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -20}, {400, 70});
    Label(title.gameObject(), "TU EQUIPO", style);
    RectTransform& flag = Place(strip.gameObject(), "Flag", {0.5f, 1}, {0.5f, 1}, {0, -110}, {200, 134});
    picker.flag = &ArtImage(flag.gameObject(), art::FutbolFlag(1));
    RectTransform& name = Place(strip.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -250}, {400, 80});
    style.size = 56.f;
    picker.name = &Label(name.gameObject(), "", style);
    TeamPicker* p = &picker;
    for (int dir : {-1, 1}) {
        // Anchored to opposite edges, with the sign turning the 14 unit margin inwards. At 127
        // down and 100 tall the arrows centre on 177, level with the flag at 110 + 67.
        RectTransform& rt = Place(strip.gameObject(), dir < 0 ? "Previous" : "Next", {dir < 0 ? 0.f : 1.f, 1},
                                  {dir < 0 ? 0.f : 1.f, 1}, {dir * -14.f, -127}, {100, 100});
        auto& button = ArtButton(rt.gameObject(), colors::Sky, "");
        RectTransform& icon = Fill(rt.gameObject(), "Icon", 26);
        ArtImage(icon.gameObject(), art::FutbolArrow()).raycastTarget = false;
        if (dir < 0) icon.gameObject().transform().SetLocalScale({-1, 1, 1});
        button.onClick.AddListener([p, dir] { p->Step(dir); });
    }
    return strip.gameObject();
}

std::string State() {
    FutbolMatch* m = FutbolMatch::instance;
    SoccerBall* b = SoccerBall::instance;
    if (!m || !b || !m->pofo || !m->enemy) throw engine::ConsoleError("Pofo Futbol is not open");
    auto at = [](const engine::Component& c) {
        const engine::Vec3 p = c.transform().position();
        return engine::FormatFixed(p.x, 2) + "," + engine::FormatFixed(p.y, 2);
    };
    auto team = [](SoccerController* c) { return int(c->gameObject().GetComponent<GameTeamShirt>()->GetTeam()); };
    return "goals=" + std::to_string(m->goals) + " ownGoals=" + std::to_string(m->ownGoals) + " ball=" + at(*b) +
           " inPlay=" + std::to_string(b->inPlay ? 1 : 0) + " outOfReach=" + engine::FormatFixed(b->outOfReach, 1) +
           " pofo=" + at(*m->pofo) + " rival=" + at(*m->enemy) + " team=" + std::to_string(team(m->pofo)) +
           " rivalTeam=" + std::to_string(team(m->enemy)) + " mode=" + (FutbolGameMode::Tournament() ? "torneo" : "casual");
}

}  // namespace

void RegisterFutbolConsole() {
    RegisterTournamentConsole();
    // Registered apart from the scene, so the branches have to find the live objects through the
    // instance pointers.
    engine::Console::Register("futbol", "[team N | ball X Y [VX VY] | mode casual|torneo]", [](const engine::Console::Args& a) -> std::string {
        if (a.size() == 2 && a[0] == "team") {
            const int t = engine::ParseIntArg(a[1]);
            if (t < 1 || t > kFutbolTeamCount) throw engine::ConsoleError("futbol team: 1 to 8");
            // With the picker open the shirts and badges change at once; otherwise the choice is
            // just stored.
            if (TeamPicker::instance) TeamPicker::instance->Choose(FutbolTeam(t));
            else FutbolTeams::Save(FutbolTeam(t));
        } else if ((a.size() == 3 || a.size() == 5) && a[0] == "ball") {
            SoccerBall* b = SoccerBall::instance;
            if (!b || !b->rb) throw engine::ConsoleError("Pofo Futbol is not open");
            const engine::Vec2 p{engine::ParseFloatArg(a[1]), engine::ParseFloatArg(a[2])};
            b->rb->SetPosition(p);
            // The transform is moved as well as the body because State() reads the transform, and
            // its reply should show the new place.
            b->transform().SetPosition({p.x, p.y, 0});
            b->rb->SetVelocity(a.size() == 5 ? engine::Vec2{engine::ParseFloatArg(a[3]), engine::ParseFloatArg(a[4])}
                                             : engine::Vec2{0, 0});
        } else if (!a.empty()) {
            if (a.size() == 2 && a[0] == "mode" && (a[1] == "casual" || a[1] == "torneo") && FutbolGameMode::instance) {
                FutbolGameMode::instance->SetMode(a[1] == "torneo" ? FutbolGameMode::GameMode::Torneo
                                                                   : FutbolGameMode::GameMode::Casual);
                return State();
            }
            throw engine::ConsoleError("usage: futbol [team N | ball X Y [VX VY] | mode casual|torneo]");
        }
        return State();
    });
}

// Builds in dependency order: camera and screens, the pitch, the match with its goals, ball and
// players, then the buttons, tournament and team picker that need pointers to them. The listeners
// that choose between casual and tournament play come after both exist.
void BuildFutbolScene(engine::Scene&) {
    // The world camera first, so the framework's screens use it.
    GameObject& cam = GameObject::Create("MainCamera");
    // Half the view's height: 5.4 x 2 = 10.8, the same as the stadium picture below.
    cam.AddComponent<engine::Camera>().orthographicSize = 5.4f;
    MinigameSettings settings = MinigameSettings::Load("minigames/futbol.json", kFutbolId);
    MinigameScreenOptions options;
    // The match does not exist yet at this point, so the power-ups look it up when used instead of
    // capturing it.
    options.powerups = {{"VELOCIDAD", &art::FutbolArrow(), [] {
                             if (FutbolMatch::instance && FutbolMatch::instance->pofo) FutbolMatch::instance->pofo->BoostSpeed();
                         }},
                        {"SUPER SALTO", &art::FutbolJumpGlyph(), [] {
                             if (FutbolMatch::instance && FutbolMatch::instance->pofo) FutbolMatch::instance->pofo->BoostJump();
                         }}};
    MinigameScreens screens = BuildMinigameScreens(settings, options);

    GameObject& stadium = GameObject::Create("Stadium");
    Sprite(stadium, art::FutbolStadium(), {19.2f, 10.8f}, -10);
    // Centred at -2.9 and 1 thick, so its top is at -2.4. It runs past both side walls, leaving no
    // gap in the corners.
    Wall("Ground", {0, kGroundTop - 0.5f}, {24.f, 1.f}, kGroundLayer);
    // The inner face is at 10.1 - 0.5 = 9.6, half the stadium's 19.2 width, so play stops at the
    // picture's edge.
    Wall("WallLeft", {-10.1f, 0}, {1.f, 14.f});
    Wall("WallRight", {10.1f, 0}, {1.f, 14.f});
    // Its underside is at 5.9, half a unit above the view, so a high ball can leave the screen
    // briefly.
    Wall("Roof", {0, 6.4f}, {24.f, 1.f});

    auto& match = GameObject::Create("Match").AddComponent<FutbolMatch>();
    Porteria& pofoGoal = BuildGoal("PofoGoal", -1.f);
    Porteria& rivalGoal = BuildGoal("RivalGoal", 1.f);
    match.ball = &BuildBall();
    match.pofo = &BuildPlayer("Pofo", -4.f, true, [](GameObject& g) -> SoccerInput& { return g.AddComponent<PlayerSoccerInput>(); });
    match.enemy = &BuildPlayer("Rival", 4.f, false, [](GameObject& g) -> SoccerInput& { return g.AddComponent<EnemySoccerInput>(); });
    // Think() returns at once without a controller, so the rival would never move.
    if (auto* ai = match.enemy->gameObject().GetComponent<EnemySoccerInput>()) ai->controller = match.enemy;
    GameObject& field = *screens.playfield;
    BuildButtons(field, *match.pofo->gameObject().GetComponent<PlayerSoccerInput>());
    TournamentManager& tournament = BuildTournamentView(field);
    tournament.ball = match.ball;
    tournament.pofo = match.pofo;
    tournament.enemy = match.enemy;
    tournament.playerShirt = match.pofo->gameObject().GetComponent<GameTeamShirt>();
    tournament.enemyShirt = match.enemy->gameObject().GetComponent<GameTeamShirt>();

    // Each goal and each turn of the session goes to the mode being played.
    FutbolMatch* m = &match;
    TournamentManager* t = &tournament;
    // The mode is read when the goal happens, so changing it in the menu needs no rewiring.
    rivalGoal.onGoal.AddListener([m, t] { FutbolGameMode::Tournament() ? t->PlayerGoal() : m->PlayerGoal(); });
    pofoGoal.onGoal.AddListener([m, t] { FutbolGameMode::Tournament() ? t->EnemyGoal() : m->EnemyGoal(); });
    screens.gameOver->onRevive.AddListener([m, t] { FutbolGameMode::Tournament() ? t->Replay() : m->Restart(); });
    screens.gameOver->onTimeOver.AddListener([t] {
        if (FutbolGameMode::Tournament()) t->Results();
    });
    // Nobody moves before play starts.
    match.pofo->StopMovement();
    match.enemy->StopMovement();
    screens.menu->onPlay.AddListener([m, t] {
        if (FutbolGameMode::Tournament()) {
            t->Begin();
            return;
        }
        m->pofo->ResetPosition();
        m->enemy->ResetPosition();
    });
    TeamPicker& picker = screens.menu->gameObject().AddComponent<TeamPicker>();
    picker.pofo = match.pofo->gameObject().GetComponent<GameTeamShirt>();
    picker.rival = match.enemy->gameObject().GetComponent<GameTeamShirt>();
    picker.pofoFlag = &Badge(field, "PofoTeam", {0.5f, 1}, {-440, -20}, picker.pofoName);
    picker.rivalFlag = &Badge(field, "RivalTeam", {0.5f, 1}, {440, -20}, picker.rivalName);
    // The tournament is given the same labels the picker writes team names to, so a later Show()
    // replaces what they held.
    tournament.playerPointsText = picker.pofoName;
    tournament.enemyPointsText = picker.rivalName;
    GameObject& panel = BuildPicker(screens.menu->gameObject(), picker);
    BuildModeAndCups(panel, tournament);
    // Capturing by reference works after this function returns because picker names the component
    // itself, not a local object; it must live as long as the tournament can call this.
    tournament.onTeamsChanged = [&picker] { picker.Show(); };
}

namespace {
// Runs during static initialisation, so linking this file is enough to add the game; the flag
// itself is not read.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kFutbolId, "PofoFutbol", BuildFutbolScene, RegisterFutbolConsole, /*landscape*/ true});
}  // namespace

}  // namespace pofo
