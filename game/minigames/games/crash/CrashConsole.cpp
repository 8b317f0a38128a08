// Console of Pofo Crash:
//   crash               phase=… wagered=… stake=… multiplier=… point=… rounds=… won=…
//   crash point SEED    the crash point the draw gives that server seed
#include <string>

#include "engine/automation/Console.h"
#include "engine/store/Prefs.h"
#include "game/minigames/games/crash/CrashBet.h"
#include "game/minigames/games/crash/CrashGraphic.h"
#include "game/minigames/games/crash/CrashProbability.h"
#include "game/minigames/games/crash/CrashScene.h"

namespace pofo {
namespace {

// Builds the one-line status from the live bet and graph, so both must exist. The round count and
// the total won come from Prefs instead and carry over between sessions.
std::string State() {
    CrashBet* bet = CrashBet::instance;
    CrashGraphic* graph = CrashGraphic::Instance;
    if (!bet || !graph) throw engine::ConsoleError("Pofo Crash is not open");
    // The first piece is made a std::string because phase() returns a plain char pointer, and two
    // of those cannot be joined with +.
    return std::string("phase=") + bet->phase() + " wagered=" + std::to_string(bet->wagered) +
           " stake=" + std::to_string(bet->stake()) + " multiplier=" + engine::FormatFixed(graph->GetCurrentMultiplier(), 2) +
           " point=" + engine::FormatFixed(graph->crashPoint, 2) +
           " rounds=" + std::to_string(engine::Prefs::GetInt("CrashRoundsPlayed", 0)) +
           " won=" + std::to_string(CrashBet::totalMoneyWonAccumulated());
}

}  // namespace

void RegisterCrashConsoleCommands() {
    engine::Console::Register("crash", "[point SEED]", [](const engine::Console::Args& a) -> std::string {
        if (a.empty()) return State();
        // Works from the seed text alone, without the bet or the graph, so it can be asked even
        // when the game is not open.
        if (a.size() == 2 && a[0] == "point") return engine::FormatFixed(CrashProbability::CrashPointFromHash(a[1]), 2);
        throw engine::ConsoleError("usage: crash [point SEED]");
    });
}

}  // namespace pofo
