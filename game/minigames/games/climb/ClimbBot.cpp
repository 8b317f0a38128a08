/*
 * Chooses a platform to aim for and turns the sideways gap into a left, right or no key press.
 * Steer asks TargetX afresh on each call; TargetX drops the active platforms that this jump cannot
 * use and scores the rest. The initialiser at the end registers the bot under "climb".
 */
#include "game/minigames/games/climb/ClimbBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/minigames/games/climb/DoodleJumpController.h"
#include "game/minigames/games/climb/Platform.h"
#include "game/minigames/games/climb/PlatformSpawner.h"

namespace pofo {

std::string ClimbBot::Describe() const {
    return "bot climb: climbs " + (points ? std::to_string(points) + " platforms" : std::string("until it stops"));
}

float ClimbBot::TargetX() {
    DoodleJumpController* p = DoodleJumpController::instance;
    PlatformSpawner* spawner = PlatformSpawner::instance;
    if (!p || !spawner) return 0.f;
    const engine::Vec3 me = p->transform().position();
    // The rise left is vy² / (2 × |gravity|): a speed of 10 against gravity -12 adds about 4.17 to
    // the feet.
    const float vy = p->VerticalSpeed();
    // How high this jump still takes the feet.
    const float apex = p->Feet() + (vy > 0 ? vy * vy / (2.f * -p->gravity) : 0.f);
    Platform* best = nullptr;
    float bestScore = -1e9f;
    for (Platform* platform : spawner->Active()) {
        const float top = platform->top();
        if (top > apex - 0.3f) continue;                  // out of reach
        if (vy <= 0 && top > p->Feet() + 0.05f) continue;  // falling: only what is below the feet
        // Five units across cost 1.5 points, as much as an unscored platform earns.
        const float dx = std::abs(platform->transform().position().x - me.x);
        // Higher is better, an unscored one even more, a long way across a little worse.
        const float score = top + (platform->hasGivenPoint ? 0.f : 1.5f) - dx * 0.3f;
        if (score > bestScore) {
            bestScore = score;
            best = platform;
        }
    }
    // With no candidate the aim is Pofo's own x, so no key is pressed.
    return best ? best->transform().position().x : me.x;
}

int ClimbBot::Steer() {
    DoodleJumpController* p = DoodleJumpController::instance;
    if (!p || !p->canMove) return 0;
    const float dx = TargetX() - p->transform().position().x;
    // The dead zone of 0.15 keeps the keys from flickering left and right around the target.
    return dx > 0.15f ? 1 : dx < -0.15f ? -1 : 0;
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("climb", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<ClimbBot>(); });

}  // namespace pofo
