// Console of Pofo Ball:
//   ball    x=… y=… gravity=down|up grounded=0|1 moving=0|1 shield=0|1 blocks=N (out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/ball/BallController.h"
#include "game/minigames/games/ball/BallObstacles.h"
#include "game/minigames/games/ball/BallScene.h"

namespace pofo {

// Adds a command that only reads the game's state. Any argument, or a call while no ball exists,
// is answered with a console error.
void RegisterBallConsoleCommands() {
    engine::Console::Register("ball", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: ball");
        // Looked up on each call, because the command can outlive the ball it reports on.
        BallController* ball = BallController::instance;
        if (!ball) throw engine::ConsoleError("Pofo Ball is not open");
        const engine::Vec3 p = ball->transform().position();
        // Without a spawner the count is reported as 0 instead of failing the command.
        const int blocks = BallSpawner::instance ? BallSpawner::instance->itemPool.outCount() : 0;
        return "x=" + engine::FormatFixed(p.x, 2) + " y=" + engine::FormatFixed(p.y, 2) +
               " gravity=" + (ball->gravityScale > 0 ? "down" : "up") + " grounded=" + (ball->isGrounded ? "1" : "0") +
               " moving=" + (ball->canMove ? "1" : "0") + " shield=" + (ball->hasShield ? "1" : "0") +
               " blocks=" + std::to_string(blocks);
    });
}

}  // namespace pofo
