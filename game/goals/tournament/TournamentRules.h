#pragma once
// The football tournament: four knockout matches of 90 s against four different rivals,
// goals worth more at every stage, a golden goal after a draw, and the cups it earns.
#include <functional>
#include <string>
#include <vector>

#include "game/core/FutbolTeam.h"

namespace pofo {

struct TournamentStages {
    static constexpr int kFinal = 3;
    // "Eliminatorias", "Cuartos de final", "Semifinales", "Final"; "Partido" for others.
    static std::string Name(int match);
    static int PointsPerGoal(int match);  // 1, 2, 4, 8; 0 for others
    // "TIEMPO:\n" and the minutes and seconds left, two digits each.
    static std::string Clock(int secondsLeft);
};

// The rivals of one tournament: each drawn from the teams not yet met and not the pet's.
class TournamentDraw {
public:
    std::vector<FutbolTeam> alreadyPlayedTeams;
    FutbolTeam currentTeam = FutbolTeam::Undefined;

    // One uniform draw among the teams left (never a redraw loop); Undefined when none is left.
    FutbolTeam GenerateTeam(FutbolTeam petTeam, const std::function<float()>& random);
    // The current rival, drawn first if there is none yet.
    FutbolTeam GetRandomTeam(FutbolTeam petTeam, const std::function<float()>& random);
};

enum class MatchResult { PetAhead = 0, RivalAhead = 1, Level = 2 };

// The score and the decision of the match being played.
class TournamentMatch {
public:
    int currentMatch = 0;
    int pPoints = 0, ePoints = 0;
    bool timerRunning = false;
    bool goldenGoal = false;  // time ran out level; the next goal decides
    bool decided = false;
    std::function<void()> onWin, onLose, onDraw;

    MatchResult GetMatchResult() const;
    // A goal of Pofo's: the minigame points it is worth at this stage.
    int AddPlayerPoint();
    void AddEnemyPoint() { ++ePoints; }
    void RestartPoints();
    void StartTimer() { timerRunning = true; }
    // The clock reached 00:00: the match is decided, or goes to a golden goal.
    void TimeUp();
    // After a goal: only once the clock has run out, and only the first time, does it decide.
    void OnGoldenGoal();
    // The next stage after a win.
    void NextMatch();

private:
    void Results();
};

// The cups, kept for good in "bronzecupAmount", "silvercupAmount" and "goldcupAmount".
class TournamentCups {
public:
    enum Cup { Bronze, Silver, Gold };
    static int GetCup(Cup cup);
    static void SetCup(Cup cup, int amount);
    // A lost match: silver in the final, bronze in the semifinal, nothing earlier.
    static void CalculateCups(int match);
    // A won match: gold in the final.
    static void CalculateGoldenCup(int match);
    // ": N", as the trophy room's labels read.
    static std::string Display(Cup cup);
};

}  // namespace pofo
