/*
 * Holds the tournament's rules apart from any screen: drawing rivals, scoring and deciding a
 * match, and counting cups. A match goes from StartTimer to TimeUp; a level score there opens a
 * golden goal, which OnGoldenGoal settles, and NextMatch clears the state for the following stage.
 * TournamentMatch reports only through its callbacks and touches neither the draw nor the cups, so
 * its user has to connect them.
 */
#include "game/goals/tournament/TournamentRules.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

namespace pofo {

std::string TournamentStages::Name(int match) {
    switch (match) {
        case 0: return "Eliminatorias";
        case 1: return "Cuartos de final";
        case 2: return "Semifinales";
        case 3: return "Final";
        default: return "Partido";
    }
}

// The range is tested before the shift, because shifting by a negative count is undefined.
int TournamentStages::PointsPerGoal(int match) { return match >= 0 && match <= kFinal ? 1 << match : 0; }

std::string TournamentStages::Clock(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char text[32];
    std::snprintf(text, sizeof text, "TIEMPO:\n%02d:%02d", secondsLeft / 60, secondsLeft % 60);
    return text;
}

FutbolTeam TournamentDraw::GenerateTeam(FutbolTeam petTeam, const std::function<float()>& random) {
    std::vector<FutbolTeam> left;
    for (int i = 1; i <= kFutbolTeamCount; ++i) {
        const FutbolTeam t = FutbolTeam(i);
        bool played = false;
        for (FutbolTeam p : alreadyPlayedTeams) played = played || p == t;
        if (t != petTeam && !played) left.push_back(t);
    }
    if (left.empty()) {
        engine::Log::Warning("Tournament: no team is left to draw");
        currentTeam = FutbolTeam::Undefined;
        return currentTeam;
    }
    // random() is expected to give 0 up to 1. With ten teams left, 0.37 picks index 3; exactly 1
    // would give 10, one past the end, and is brought back to 9.
    int pick = int(random() * float(left.size()));
    if (pick < 0) pick = 0;
    if (pick >= int(left.size())) pick = int(left.size()) - 1;
    currentTeam = left[size_t(pick)];
    alreadyPlayedTeams.push_back(currentTeam);
    return currentTeam;
}

// Unlike GenerateTeam, which draws again at each call, this keeps the same rival until currentTeam
// is set back to Undefined, so asking repeatedly uses up no teams.
FutbolTeam TournamentDraw::GetRandomTeam(FutbolTeam petTeam, const std::function<float()>& random) {
    if (currentTeam == FutbolTeam::Undefined) GenerateTeam(petTeam, random);
    return currentTeam;
}

MatchResult TournamentMatch::GetMatchResult() const {
    if (pPoints > ePoints) return MatchResult::PetAhead;
    if (ePoints > pPoints) return MatchResult::RivalAhead;
    return MatchResult::Level;
}

int TournamentMatch::AddPlayerPoint() {
    ++pPoints;
    return TournamentStages::PointsPerGoal(currentMatch);
}

void TournamentMatch::RestartPoints() { pPoints = ePoints = 0; }

void TournamentMatch::TimeUp() {
    // Cleared before deciding, since OnGoldenGoal ignores goals for as long as the timer runs.
    timerRunning = false;
    Results();
}

void TournamentMatch::OnGoldenGoal() {
    if (timerRunning || !goldenGoal) return;
    Results();
}

// A win or a loss sets decided before its callback runs, so the result is reported once until
// NextMatch clears it. A level score leaves it false, which lets a golden goal come back here.
void TournamentMatch::Results() {
    if (decided) return;
    switch (GetMatchResult()) {
        case MatchResult::PetAhead:
            decided = true;
            if (onWin) onWin();
            break;
        case MatchResult::RivalAhead:
            decided = true;
            if (onLose) onLose();
            break;
        case MatchResult::Level:
            goldenGoal = true;
            if (onDraw) onDraw();
            break;
    }
}

void TournamentMatch::NextMatch() {
    ++currentMatch;
    RestartPoints();
    goldenGoal = decided = timerRunning = false;
}

namespace {
// Indexed by Cup, so the order must stay bronze, silver, gold. Counts are saved under these names;
// renaming one would make its cup read 0 again.
const char* kCupKeys[] = {"bronzecupAmount", "silvercupAmount", "goldcupAmount"};
}

int TournamentCups::GetCup(Cup cup) { return engine::Prefs::GetInt(kCupKeys[cup], 0); }

void TournamentCups::SetCup(Cup cup, int amount) {
    engine::Prefs::SetInt(kCupKeys[cup], amount);
    engine::Prefs::Save();
}

void TournamentCups::CalculateCups(int match) {
    if (match == TournamentStages::kFinal) SetCup(Silver, GetCup(Silver) + 1);
    else if (match == TournamentStages::kFinal - 1) SetCup(Bronze, GetCup(Bronze) + 1);
}

void TournamentCups::CalculateGoldenCup(int match) {
    if (match == TournamentStages::kFinal) SetCup(Gold, GetCup(Gold) + 1);
}

std::string TournamentCups::Display(Cup cup) { return ": " + std::to_string(GetCup(cup)); }

}  // namespace pofo
