/*
 * Builds the tournament's overlay on the field, adds the mode switch and cup counters to the start
 * panel, and registers a console command that drives and reports the match. BuildTournamentView
 * comes first, because BuildModeAndCups needs the manager it returns, with timerText already
 * filled in. The builders pass widgets on by storing raw pointers in the manager's and cup
 * display's fields. The console command captures nothing and looks up TournamentManager::instance
 * on each call.
 */
#include "game/minigames/games/futbol/FutbolTournamentView.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/goals/tournament/CupsDisplay.h"
#include "game/minigames/games/futbol/FutbolArt.h"
#include "game/minigames/games/futbol/FutbolGameMode.h"
#include "game/minigames/games/futbol/TournamentManager.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

LabelStyle Style(float size, Color color = engine::colors::White, bool outline = true) {
    LabelStyle s;
    s.size = size;
    s.color = color;
    s.outline = outline;
    return s;
}

// One side of the introduction: the flag over the team's name.
void Side(GameObject& card, const char* name, float x, engine::ui::Image*& flag, engine::ui::Text*& label) {
    RectTransform& rt = Place(card, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 10}, {360, 300});
    RectTransform& f = Place(rt.gameObject(), "Flag", {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 200});
    // The reference parameters write straight into the manager fields named by the caller. Flag 1
    // and the empty name below are just the initial contents.
    flag = &ArtImage(f.gameObject(), art::FutbolFlag(1));
    RectTransform& n = Place(rt.gameObject(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 0}, {360, 90});
    label = &Label(n.gameObject(), "", Style(58.f, colors::Ink, false));
}

}  // namespace

TournamentManager& BuildTournamentView(GameObject& field) {
    GameObject& logic = GameObject::Create("Tournament", &field.transform());
    auto& t = logic.AddComponent<TournamentManager>();

    RectTransform& clock = Place(field, "Clock", {0.5f, 1}, {0.5f, 1}, {0, -200}, {420, 130});
    PanelImage(clock.gameObject(), Color::Hex(0x1B1340, 0.7f), 40.f);
    // The text is a direct child of the clock panel. BuildModeAndCups depends on that single level
    // of nesting to get from timerText back to the panel.
    t.timerText = &Label(Fill(clock.gameObject(), "Text", 8).gameObject(), "TIEMPO:\n01:30", Style(46.f));
    RectTransform& golden = Place(field, "GoldenGoal", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {900, 160});
    Label(golden.gameObject(), "<color=#FFCF00>GOL DE ORO!</color>", Style(120.f));
    // Hidden once its label exists. The manager receives the whole banner object, so one SetActive
    // call shows or hides it.
    golden.gameObject().SetActive(false);
    t.goldenGoalOverlay = &golden.gameObject();

    RectTransform& intro = Fill(field, "Intro");
    SolidImage(intro.gameObject(), Color::Hex(0x0E0A24, 0.55f), true);
    RectTransform& card = Place(intro.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {1240, 660});
    PanelImage(card.gameObject(), colors::Cream, 70.f);
    RectTransform& stage = Place(card.gameObject(), "Stage", {0.5f, 1}, {0.5f, 1}, {0, -30}, {1100, 130});
    t.matchClasification = &Label(stage.gameObject(), "", Style(96.f, colors::Title));
    // The sides are 360 wide and centred 380 from the middle, so each spans 200 to 560 of the
    // card's 620 half-width. That leaves 80 clear beside the "VS" box, which ends at 120.
    Side(card.gameObject(), "Player", -380.f, t.playerImage, t.playerName);
    Side(card.gameObject(), "Enemy", 380.f, t.enemyImage, t.enemyName);
    RectTransform& vs = Place(card.gameObject(), "Vs", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {240, 160});
    Label(vs.gameObject(), "VS", Style(120.f, colors::Orange));
    RectTransform& play = Place(card.gameObject(), "Play", {0.5f, 0}, {0.5f, 0}, {0, 40}, {480, 150});
    TournamentManager* tm = &t;
    // The listener holds a plain pointer, so the manager has to live as long as this button can be
    // pressed.
    ArtButton(play.gameObject(), colors::Green, "JUGAR!", 80.f).onClick.AddListener([tm] { tm->EndCutscene(); });
    intro.gameObject().SetActive(false);
    t.intro = &intro.gameObject();
    return t;
}

FutbolGameMode& BuildModeAndCups(GameObject& panel, TournamentManager& tournament) {
    auto& mode = panel.AddComponent<FutbolGameMode>();
    // Climbs from the time text to its parent, the clock panel, so background and digits are
    // listed as one object. timerText must be set by now, since it is dereferenced directly.
    mode.tournamentObjects = {&tournament.timerText->gameObject().transform().parent()->gameObject()};

    RectTransform& toggle = Place(panel, "Mode", {0.5f, 0}, {0.5f, 0}, {0, 140}, {380, 110});
    auto& button = ArtButton(toggle.gameObject(), colors::Orange, "MODO: CASUAL", 44.f);
    engine::ui::Text* label = button.gameObject().GetComponentInChildren<engine::ui::Text>();
    FutbolGameMode* m = &mode;
    // Reads the current mode on every call and keeps no state of its own, so repeated calls are
    // harmless and both users below get the same label.
    auto show = [m, label] {
        if (label) label->SetText(FutbolGameMode::Tournament() ? "MODO: TORNEO" : "MODO: CASUAL");
        (void)m;
    };
    // Flips between the two modes, then refreshes the label itself, so the text is right even if
    // SetMode does not raise onChanged.
    button.onClick.AddListener([m, show] {
        m->SetMode(FutbolGameMode::Tournament() ? FutbolGameMode::GameMode::Casual : FutbolGameMode::GameMode::Torneo);
        show();
    });
    mode.onChanged = show;

    RectTransform& cups = Place(panel, "Cups", {0.5f, 0}, {0.5f, 0}, {0, 24}, {400, 100});
    auto& display = cups.gameObject().AddComponent<CupsDisplay>();
    // Addresses of the display's fields, so the loop can assign them. Their order must match the
    // index given to FutbolCup, or a count would stand beside another cup's icon.
    engine::ui::Text** labels[] = {&display.bronzeCupText, &display.silverCupText, &display.goldCupText};
    for (int k = 0; k < 3; ++k) {
        // Anchors fall at 1/6, 1/2 and 5/6 of the width, the centres of three equal columns. With
        // 400 units each column is about 133 wide, just enough for a 130 slot.
        RectTransform& slot = Place(cups.gameObject(), "Cup" + std::to_string(k), {float(k) / 3.f + 1.f / 6.f, 0.5f},
                                    {0.5f, 0.5f}, {0, 0}, {130, 90});
        RectTransform& icon = Place(slot.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80});
        ArtImage(icon.gameObject(), art::FutbolCup(k));
        RectTransform& count = Place(slot.gameObject(), "Count", {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 80});
        LabelStyle s = Style(40.f, colors::Ink, false);
        // Left alignment keeps the colon in place as the number after it grows.
        s.alignment = engine::ui::TextAnchor::MiddleLeft;
        *labels[k] = &Label(count.gameObject(), ": 0", s);
    }
    return mode;
}

// Each accepted form, including the bare command, ends in the same status line. Anything else
// throws a ConsoleError before the match is touched.
void RegisterTournamentConsole() {
    engine::Console::Register("tournament", "[start | time S | goal pofo|rival]", [](const engine::Console::Args& a) -> std::string {
        TournamentManager* t = TournamentManager::instance;
        if (!t || !FutbolGameMode::Tournament()) throw engine::ConsoleError("no football tournament is being played");
        if (a.size() == 1 && a[0] == "start") {
            t->EndCutscene();
        } else if (a.size() == 2 && a[0] == "time") {
            const float s = engine::ParseFloatArg(a[1]);
            // Written as a negation so that NaN is refused along with negative numbers, since NaN
            // >= 0 is false. Zero is accepted.
            if (!(s >= 0)) throw engine::ConsoleError("tournament time: S must be >= 0");
            t->secondsLeft = s;
        } else if (a.size() == 2 && a[0] == "goal" && (a[1] == "pofo" || a[1] == "rival")) {
            // As if the ball went into that side's goal: "pofo" scores for Pofo.
            if (a[1] == "pofo") t->PlayerGoal();
            else t->EnemyGoal();
        } else if (!a.empty()) {
            throw engine::ConsoleError("usage: tournament [start | time S | goal pofo|rival]");
        }
        // Read after the action above, so the reply shows its effect, such as the new score after
        // "goal pofo".
        const TournamentMatch& m = t->match;
        // Checks the hierarchy, so the introduction counts as hidden when one of its parents is
        // inactive.
        const bool intro = t->intro && t->intro->activeInHierarchy();
        return "stage=" + std::to_string(m.currentMatch) + " rival=" + std::to_string(int(t->draw.currentTeam)) +
               " played=" + std::to_string(t->draw.alreadyPlayedTeams.size()) + " score=" + std::to_string(m.pPoints) + "-" +
               std::to_string(m.ePoints) + " running=" + std::to_string(m.timerRunning ? 1 : 0) +
               " golden=" + std::to_string(m.goldenGoal ? 1 : 0) + " decided=" + std::to_string(m.decided ? 1 : 0) +
               " intro=" + std::to_string(intro ? 1 : 0) + " cups=" + std::to_string(CupsDisplay::bronzeCups()) + "," +
               std::to_string(CupsDisplay::silverCups()) + "," + std::to_string(CupsDisplay::goldCups());
    });
}

}  // namespace pofo
