#pragma once
// Brings the pizzas: each new one takes an order from the tier of its number, and each that
// reaches the end of the belt is judged: a match scores and brings the next, a mismatch loses.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/minigames/games/pizza/PizzaRecipe.h"

namespace engine {
class GameObject;
}

namespace pofo {

class DPPizza;

class DPSpawner : public engine::Component {
public:
    static inline DPSpawner* instance = nullptr;
    static constexpr float kNextDelay = 1.f;
    std::function<DPPizza&()> pizzaPref;  // makes a pizza at the belt's start
    PizzaOrders orders;
    int pizzaCount = 0;
    int made = 0;  // pizzas that matched

    void SpawnPizza(float delay = 0.f);
    void CheckAtEnd();
    // A revive: a fresh pizza at once (none is on the belt after a lost one).
    void Revive();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Spawn();
    engine::TweenHandle pending_;
};

}  // namespace pofo
