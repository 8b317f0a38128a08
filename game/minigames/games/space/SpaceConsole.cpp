// Console of Pofo Space:
//   space    x=… y=… size=… holding=0|1 moving=0|1 shield=0|1 items=N (out of the pool)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/space/ShipController.h"
#include "game/minigames/games/space/SpaceScene.h"
#include "game/minigames/games/space/SpaceSpawner.h"

namespace pofo {

// Reads the live ship, so it throws when the game is not open, and also when it is given any
// argument.
void RegisterSpaceConsoleCommands() {
    engine::Console::Register("space", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: space");
        ShipController* ship = ShipController::instance;
        if (!ship) throw engine::ConsoleError("Pofo Space is not open");
        const engine::Vec3 p = ship->transform().position();
        // Rocks and pickups share one pool, so this counts both; without a spawner it is 0.
        const int items = SpaceSpawner::instance ? SpaceSpawner::instance->itemPool.outCount() : 0;
        // The size is the ship's x scale, not its collider radius. A reply may read "x=12.50
        // y=-0.75 size=1.00 holding=0 moving=1 shield=0 items=4".
        return "x=" + engine::FormatFixed(p.x, 2) + " y=" + engine::FormatFixed(p.y, 2) +
               " size=" + engine::FormatFixed(ship->transform().localScale().x, 2) + " holding=" + (ship->holding ? "1" : "0") +
               " moving=" + (ship->canMove ? "1" : "0") + " shield=" + (ship->hasShield ? "1" : "0") +
               " items=" + std::to_string(items);
    });
}

}  // namespace pofo
