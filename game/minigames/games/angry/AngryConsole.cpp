// Console of Angry Pofo:
//   angry           level=… shots=… targets=… downed=… launched=0|1 aiming=0|1 checking=0|1 cleared=…
//   angry level N   starts hand-made level N now
#include <string>

#include "engine/automation/Console.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/minigames/games/angry/AngryScene.h"

namespace pofo {
namespace {

// Both valid forms of the command come through here, so they fail with the same message when no
// game is running.
AngryPofo& Game() {
    if (!AngryPofo::instance) throw engine::ConsoleError("Angry Pofo is not open");
    return *AngryPofo::instance;
}

std::string State() {
    AngryPofo& g = Game();
    // The level is the index in the loaded list, counted from 0. Downed covers the current level,
    // while cleared goes on counting across levels.
    return "level=" + std::to_string(g.currentLevelIndex) + " shots=" + std::to_string(g.remainingPofo) +
           " targets=" + std::to_string(g.remainingPigs) + " downed=" + std::to_string(g.pigsDestroyedInLevel) +
           " launched=" + (g.isLaunched ? "1" : "0") + " aiming=" + (g.isDragging ? "1" : "0") +
           " checking=" + (g.checking() ? "1" : "0") + " cleared=" + std::to_string(g.levelsCompleted);
}

}  // namespace

void RegisterAngryConsoleCommands() {
    engine::Console::Register("angry", "[level N]", [](const engine::Console::Args& a) -> std::string {
        if (a.empty()) return State();
        if (a.size() == 2 && a[0] == "level") {
            AngryPofo& g = Game();
            const int n = engine::ParseIntArg(a[1]);
            // Checked here because StartNewLevel takes an index outside the list as a request for
            // a random level, which would hide a typing mistake.
            if (n < 0 || n >= int(g.content.levels.size()))
                throw engine::ConsoleError("angry level: N must be 0 to " + std::to_string(g.content.levels.size() - 1));
            // The level is built before this returns, so the state printed next already shows its
            // targets and shots.
            g.StartNewLevel(n);
            return State();
        }
        throw engine::ConsoleError("usage: angry [level N]");
    });
}

}  // namespace pofo
