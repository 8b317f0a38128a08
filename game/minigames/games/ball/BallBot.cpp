/*
 * Plays by injected touches, so its taps take the same input path as a player's. Each frame it
 * checks that the ball can flip, asks the spawner for the next block and taps if that block is in
 * the way. It then waits for the landing before it looks again.
 */
#include "game/minigames/games/ball/BallBot.h"

#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/ball/BallController.h"
#include "game/minigames/games/ball/BallObstacles.h"

namespace pofo {
namespace {
constexpr int kFinger = 7;
}

void BallBot::Configure(const Args& args) {
    points = CountArg(args, "ball", "POINTS");
}

std::string BallBot::Describe() const {
    return "bot ball: flips past " + (points ? std::to_string(points) + " blocks" : std::string("blocks until it stops"));
}

engine::Routine BallBot::Play() {
    const engine::Vec2 finger{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.45f};
    for (;;) {
        // Waiting at the top means each continue below still gives up the frame; otherwise the
        // loop would spin without end.
        co_await engine::Wait::NextFrame();
        BallController* ball = BallController::instance;
        if (!ball || !ball->canMove || ball->dead() || !MinigameMenu::GameInputAllowed() || !ball->isGrounded) continue;
        if (ScoreReached(points)) continue;
        BallSpawner* spawner = BallSpawner::instance;
        BallBlock* block = spawner ? spawner->NextBlock() : nullptr;
        if (!block) continue;
        const bool onFloor = ball->gravityScale > 0;
        const float distance = block->transform().position().x - ball->transform().position().x;
        // A ceiling block while the ball is on the floor, or the reverse, needs no flip.
        if (block->onCeiling == onFloor || distance > reach) continue;
        const float before = ball->gravityScale;
        engine::InputInjector::TouchDown(kFinger, finger);
        // The finger stays down for a frame, so that press and release do not fall in the same
        // one.
        co_await engine::Wait::NextFrame();
        engine::InputInjector::TouchUp(kFinger, finger);
        // Until it has flipped and landed (or the game ended).
        auto landed = [ball, before] { return ball->dead() || !ball->canMove || (ball->gravityScale != before && ball->isGrounded); };
        co_await engine::Wait::Until(landed);
    }
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("ball", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<BallBot>(); });

}  // namespace pofo
