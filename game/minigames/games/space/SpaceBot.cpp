/*
 * Flies the ship with an injected finger instead of moving it directly. While the ship can fly,
 * Play weighs the height from TargetHeight against the ship's own height and speed, and turns the
 * result into a touch that is held or let go. TargetHeight reads the ship and the spawner's rocks
 * afresh on each call and keeps nothing between calls.
 */
#include "game/minigames/games/space/SpaceBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/space/ShipController.h"
#include "game/minigames/games/space/SpaceSpawner.h"

namespace pofo {
namespace {
constexpr int kFinger = 7;
}

void SpaceBot::Configure(const Args& args) {
    points = CountArg(args, "space", "POINTS");
}

std::string SpaceBot::Describe() const {
    return "bot space: flies past " + (points ? std::to_string(points) + " asteroids" : std::string("asteroids until it stops"));
}

float SpaceBot::TargetHeight() {
    ShipController* ship = ShipController::instance;
    SpaceSpawner* spawner = SpaceSpawner::instance;
    if (!ship || !spawner) return 0.f;
    const float x = ship->transform().position().x;
    // The rocks of the next column or two count; nearer ones weigh more.
    float best = 0.f, bestRoom = -1e9f;
    const std::vector<SpaceRock*> rocks = spawner->RocksAhead();
    // Candidates start one unit inside each limit: with limits of -4.3 and 4.3 they run from about
    // -3.3 to 3.3. On a tie the lower height stays, since only strictly more room replaces it.
    for (float y = ship->minY + 1.f; y <= ship->maxY - 1.f; y += 0.1f) {
        float room = 3.f;  // more than this is as good as clear
        for (SpaceRock* rock : rocks) {
            const engine::Vec3 p = rock->transform().position();
            const float ahead = p.x - x;
            if (ahead > 11.f) continue;
            // Rocks close by must be cleared now; the next column's count for less.
            const float weight = ahead < 4.f ? 1.f : 0.5f;
            // A gap of 1 past the rock's edge counts as 1 when the rock is near and as 2 when it
            // is further off, so the near rock sets the minimum.
            room = std::min(room, (std::abs(p.y - y) - rock->radius) / weight);
        }
        // With no rock in range each height has room 3, and this term alone makes the ship stay
        // about where it is.
        room -= 0.08f * std::abs(y - ship->transform().position().y);  // small moves first
        if (room > bestRoom) {
            bestRoom = room;
            best = y;
        }
    }
    return best;
}

engine::Routine SpaceBot::Play() {
    const engine::Vec2 finger{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.45f};
    bool down = false;
    for (;;) {
        co_await engine::Wait::NextFrame();
        ShipController* ship = ShipController::instance;
        bool hold = false;
        if (ship && ship->canMove && !ship->dead() && MinigameMenu::GameInputAllowed() && !ScoreReached(points)) {
            const float y = ship->transform().position().y;
            // At vy = 4 the two speed terms come to 0.56 + 0.2, so the finger lifts once the
            // target is no more than 0.76 above.
            const float vy = ship->rb ? ship->rb->velocity().y : 0.f;
            // Brakes on the curve that stops it at the target, pushing or pulling at 20.
            hold = ship->waitingForTouch || TargetHeight() - y - 1.4f * vy * std::abs(vy) / 40.f - 0.05f * vy > 0.f;
        }
        // Only changes are sent, one down and one up with the same finger id. Death, a menu or the
        // reached score makes hold false, which also lifts a finger still down.
        if (hold && !down) engine::InputInjector::TouchDown(kFinger, finger);
        if (!hold && down) engine::InputInjector::TouchUp(kFinger, finger);
        down = hold;
    }
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("space", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<SpaceBot>(); });

}  // namespace pofo
