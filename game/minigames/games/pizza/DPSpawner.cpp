/*
 * Runs the cycle of pizzas: SpawnPizza, at once or after a delay, leads to Spawn, which makes a
 * pizza, gives it an order and resets the belt; CheckAtEnd judges it and, on a match, schedules
 * the next. DPPizza::instance tells both whether a pizza is in play.
 */
#include "game/minigames/games/pizza/DPSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/pizza/DPConveyorBelt.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPRecipeeBillboard.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void DPSpawner::SpawnPizza(float delay) {
    // A new request replaces a waiting one, so spawns do not pile up.
    pending_.Kill();
    if (delay <= 0) {
        Spawn();
        return;
    }
    pending_ = engine::Tweens::DelayedCall(&gameObject(), delay, [this] { Spawn(); });
}

void DPSpawner::Spawn() {
    if (DPPizza::instance || !pizzaPref) return;
    DPPizza& pizza = pizzaPref();
    DPPizza::instance = &pizza;
    ++pizzaCount;
    // The count is already raised, so the first pizza asks with number 1. The list must hold at
    // least one recipe.
    const std::vector<DPPizzaRecipe> candidates = orders.Candidates(pizzaCount);
    pizza.SetOrder(candidates[size_t(engine::Random::Range(0, int(candidates.size())))]);
    if (DPConveyorBelt::instance) DPConveyorBelt::instance->travel = 0;
    if (DPRecipeeBillboard::instance) DPRecipeeBillboard::instance->Show(pizza.order);
}

void DPSpawner::CheckAtEnd() {
    DPPizza* pizza = DPPizza::instance;
    if (!pizza) return;
    const bool match = pizza->Matches();
    if (DPRecipeeBillboard::instance) DPRecipeeBillboard::instance->Hide();
    // Cleared before the next spawn is asked for, because Spawn does nothing while an instance is
    // set.
    DPPizza::instance = nullptr;
    engine::GameObject::Destroy(&pizza->gameObject());
    if (DPConveyorBelt::instance) DPConveyorBelt::instance->travel = 0;
    if (!match) {
        // No spawn is scheduled after a loss; Revive brings the next pizza.
        MinigameMenu::GameOver();
        return;
    }
    ++made;
    SpawnPizza(kNextDelay);
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    DificultyIncreasing::IncreaseDificulty();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_point");
}

void DPSpawner::Revive() {
    if (!DPPizza::instance) SpawnPizza(0.f);
}

}  // namespace pofo
