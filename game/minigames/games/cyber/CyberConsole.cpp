// Console of Cyber Pofo:
//   cyber    x=… lane=0|1|2 moving=0|1 shield=0|1 drones=N (out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/cyber/CyberRunner.h"
#include "game/minigames/games/cyber/CyberScene.h"
#include "game/minigames/games/cyber/CyberSpawner.h"

namespace pofo {

// The command looks up the runner at each call, so one registration serves every later opening of
// the game, and it answers with an error while there is no runner. Arguments are refused.
void RegisterCyberConsoleCommands() {
    engine::Console::Register("cyber", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: cyber");
        CyberRunner* runner = CyberRunner::instance;
        if (!runner) throw engine::ConsoleError("Cyber Pofo is not open");
        // A runner without a spawner is still reported, with 0 drones.
        const int drones = CyberSpawner::instance ? CyberSpawner::instance->itemPool.outCount() : 0;
        return "x=" + engine::FormatFixed(runner->transform().position().x, 2) + " lane=" + std::to_string(runner->currentLane) +
               " moving=" + (runner->canMove ? "1" : "0") + " shield=" + (runner->hasShield ? "1" : "0") +
               " drones=" + std::to_string(drones);
    });
}

}  // namespace pofo
