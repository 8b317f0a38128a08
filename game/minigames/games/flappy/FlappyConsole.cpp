// Console of Flappy Pofo:
//   flappy    x=… y=… vy=… started=0|1 moving=0|1 shield=0|1 pipes=N (pipes out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/flappy/FlappyController.h"
#include "game/minigames/games/flappy/FlappyScene.h"
#include "game/minigames/games/flappy/FlappySpawner.h"

namespace pofo {

// The command only reads state, so it can be polled during a flight.
void RegisterFlappyConsoleCommands() {
    engine::Console::Register("flappy", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: flappy");
        FlappyController* bird = FlappyController::instance;
        if (!bird) throw engine::ConsoleError("Flappy Pofo is not open");
        const engine::Vec3 p = bird->transform().position();
        // Without a body the speed reads 0, and without a spawner the pipe count below does too.
        const float vy = bird->rb ? bird->rb->velocity().y : 0.f;
        const int pipes = FlappySpawner::instance ? FlappySpawner::instance->itemPool.outCount() : 0;
        // Position and speed are in world units with two decimals. started=0 with moving=1 means
        // that the bird hangs in place waiting for its first tap; started goes back to 0 after a
        // revive.
        return "x=" + engine::FormatFixed(p.x, 2) + " y=" + engine::FormatFixed(p.y, 2) + " vy=" + engine::FormatFixed(vy, 2) +
               " started=" + (bird->hasGivenFirstTap ? "1" : "0") + " moving=" + (bird->canMove ? "1" : "0") +
               " shield=" + (bird->hasShield ? "1" : "0") + " pipes=" + std::to_string(pipes);
    });
}

}  // namespace pofo
