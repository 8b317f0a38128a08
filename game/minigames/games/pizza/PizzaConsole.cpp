// Console of Pofo Pizza:
//   pizza   order=NAME wants=SAUCE,cheese=0|1,pepperonis=…,meatballs=…,peppers=… sauce=… cheese=0|1
//           pepperonis=… meatballs=… peppers=… travel=… dough=X,Y count=… made=… holding=SOURCE
//           (no pizza on the belt: order=none)
#include <string>

#include "engine/automation/Console.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/games/pizza/DPConveyorBelt.h"
#include "game/minigames/games/pizza/DPDragger.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPSpawner.h"
#include "game/minigames/games/pizza/PizzaScene.h"

namespace pofo {
namespace {

const char* SauceName(DPPizzaSauce s) { return s == DPPizzaSauce::Tomato ? "Tomato" : s == DPPizzaSauce::Ranch ? "Ranch" : "None"; }
// Indexed by the enum's value, so the names must stay in PizzaSource order, with none at index 6.
// A new source needs its name at the matching position.
const char* SourceName(PizzaSource s) {
    static const char* names[] = {"ketchup", "ranch", "cheese", "peppers", "pepperoni", "meatballs", "none"};
    return names[int(s)];
}

}  // namespace

void RegisterPizzaConsoleCommands() {
    engine::Console::Register("pizza", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: pizza");
        DPSpawner* spawner = DPSpawner::instance;
        // Without a spawner or a belt the command fails instead of printing; a null dragger is
        // accepted and shows as holding none.
        if (!spawner || !DPConveyorBelt::instance) throw engine::ConsoleError("Pofo Pizza is not open");
        std::string out;
        if (DPPizza* p = DPPizza::instance) {
            const DPPizzaRecipe& o = p->order;
            // The dough's centre is printed as whole numbers, cut towards zero: -12.7 becomes -12.
            const engine::Vec2 c = p->pizzaDough->worldCenter();
            // The wants part holds what the order asks, the fields after it what is on the pizza
            // so far. to_string turns the order's cheese bool into 0 or 1.
            out = "order=" + o.recipeeName + " wants=" + SauceName(o.sauce) + ",cheese=" + std::to_string(o.cheese) +
                  ",pepperonis=" + std::to_string(o.pepperonis) + ",meatballs=" + std::to_string(o.meatballs) +
                  ",peppers=" + std::to_string(o.peppers) + " sauce=" + engine::FormatFixed(p->sauceScale, 2) +
                  " cheese=" + std::to_string(p->hasCheese()) + " pepperonis=" + std::to_string(p->pepperonis) +
                  " meatballs=" + std::to_string(p->meatballs) + " peppers=" + std::to_string(p->peppers) +
                  " travel=" + engine::FormatFixed(DPConveyorBelt::instance->travel, 2) + " dough=" +
                  std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
        } else {
            out = "order=none";
        }
        // Added in both cases, so an empty belt with counts of 3 and 2 and nothing held prints
        // order=none count=3 made=2 holding=none.
        return out + " count=" + std::to_string(spawner->pizzaCount) + " made=" + std::to_string(spawner->made) +
               " holding=" + (DPDragger::instance ? SourceName(DPDragger::instance->current) : "none");
    });
}

}  // namespace pofo
