// Console of Pofo Climb:
//   climb    x=… y=… vy=… camera=… moving=0|1 platforms=N (out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/minigames/games/climb/ClimbScene.h"
#include "game/minigames/games/climb/DoodleJumpController.h"
#include "game/minigames/games/climb/PlatformSpawner.h"

namespace pofo {

// Registers a command that only reads state. The handler looks up the player and the spawner at
// each call instead of capturing them, so it may be registered before the scene exists; if either
// is missing it throws a console error.
void RegisterClimbConsoleCommands() {
    engine::Console::Register("climb", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: climb");
        DoodleJumpController* p = DoodleJumpController::instance;
        if (!p || !PlatformSpawner::instance) throw engine::ConsoleError("Pofo Climb is not open");
        const engine::Vec3 at = p->transform().position();
        // A player without a camera reports camera height 0.
        const float camera = p->playerCamera ? p->playerCamera->transform().position().y : 0.f;
        // Positions and speed have two decimals, which keeps the line's format steady for scripts.
        return "x=" + engine::FormatFixed(at.x, 2) + " y=" + engine::FormatFixed(at.y, 2) +
               " vy=" + engine::FormatFixed(p->VerticalSpeed(), 2) + " camera=" + engine::FormatFixed(camera, 2) +
               " moving=" + (p->canMove ? "1" : "0") +
               " platforms=" + std::to_string(PlatformSpawner::instance->itemPool.outCount());
    });
}

}  // namespace pofo
