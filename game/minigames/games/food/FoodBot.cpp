#include "game/minigames/games/food/FoodBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"
#include "game/minigames/games/food/FoodDrop.h"
#include "game/minigames/games/food/FoodSpawner.h"

namespace pofo {
namespace {

// Seconds until an item falls to Pofo's height.
float TimeToReach(const FoodDrop& item, float pofoY) {
    const float d = item.transform().position().y - pofoY;
    if (d <= 0) return 0;
    const float v = item.fallSpeed(), g = item.gravity;
    return (-v + std::sqrt(v * v + 2 * g * d)) / g;
}

}  // namespace

std::string FoodBot::Describe() const {
    return "bot food: catches " + (points ? std::to_string(points) + " treats" : std::string("treats until it stops"));
}

float FoodBot::TargetX() {
    PlayerMoveHorizontal* pofo = PlayerMoveHorizontal::instance;
    FoodSpawner* spawner = FoodSpawner::instance;
    if (!pofo || !spawner) return 0.f;
    const engine::Vec3 me = pofo->transform().position();
    const std::vector<FoodDrop*> falling = spawner->Falling();
    // The bad item that would land on x within that time, if any.
    auto threat = [&](float x, float within) -> FoodDrop* {
        for (FoodDrop* item : falling)
            if (item->objectIndex == FoodSpawner::kBad && std::abs(item->transform().position().x - x) < 1.f &&
                TimeToReach(*item, me.y) < within)
                return item;
        return nullptr;
    };
    auto threatened = [&](float x, float within) { return threat(x, within) != nullptr; };
    // The good item that lands first and can be reached in time, clear of bad ones.
    FoodDrop* best = nullptr;
    float bestTime = 1e9f;
    for (FoodDrop* item : falling) {
        if (item->objectIndex != FoodSpawner::kGood || item->transform().position().y < me.y - 0.2f) continue;
        const float t = TimeToReach(*item, me.y);
        const float x = item->transform().position().x;
        if (std::abs(x - me.x) / pofo->movementSpeed > t + 0.1f || threatened(x, t + 0.3f)) continue;
        if (t < bestTime) {
            bestTime = t;
            best = item;
        }
    }
    float target = best ? best->transform().position().x : me.x;
    // Never wait under something bad: step aside, away from it, unless a wall is that way.
    if (FoodDrop* bad = threat(target, 0.8f)) {
        const float bx = bad->transform().position().x;
        const float away = bx >= me.x ? bx - 1.6f : bx + 1.6f;
        target = std::abs(away) < 2.3f ? away : (bx >= me.x ? bx + 1.6f : bx - 1.6f);
    }
    return target;
}

int FoodBot::Steer() {
    PlayerMoveHorizontal* pofo = PlayerMoveHorizontal::instance;
    if (!pofo || !pofo->canMove) return 0;
    const float dx = TargetX() - pofo->transform().position().x;
    // Ease off early: the axis needs a moment to come back to rest.
    const float brake = std::abs(pofo->movement) * 0.06f + 0.12f;
    return dx > brake ? 1 : dx < -brake ? -1 : 0;
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("food", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<FoodBot>(); });

}  // namespace pofo
