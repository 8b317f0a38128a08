// Console of Pofo Food:
//   food    x=… hearts=N moving=0|1 shield=0|1 falling=N
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "game/minigames/framework/blocks/LifeBar.h"
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"
#include "game/minigames/games/food/FoodScene.h"
#include "game/minigames/games/food/FoodSpawner.h"

namespace pofo {

// The command captures nothing and looks up the live instances on each call, so it can be
// registered before a game is open. A reply looks like "x=-1.25 hearts=4 moving=1 shield=0
// falling=2".
void RegisterFoodConsoleCommands() {
    engine::Console::Register("food", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: food");
        PlayerMoveHorizontal* pofo = PlayerMoveHorizontal::instance;
        // Both are dereferenced below, so a closed game must end here; the life bar is checked
        // separately and reads as 0 hearts without one.
        if (!pofo || !FoodSpawner::instance) throw engine::ConsoleError("Pofo Food is not open");
        return "x=" + engine::FormatFixed(pofo->transform().position().x, 2) +
               " hearts=" + std::to_string(LifeBar::instance ? LifeBar::instance->currentLife : 0) +
               " moving=" + (pofo->canMove ? "1" : "0") + " shield=" + (pofo->hasShield ? "1" : "0") +
               " falling=" + std::to_string(FoodSpawner::instance->Falling().size());
    });
}

}  // namespace pofo
