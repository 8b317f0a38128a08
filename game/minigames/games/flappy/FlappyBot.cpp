/*
 * Once a frame, compares the bird's height with a line below the next gap and injects a touch when
 * it has sunk under it. It reads the controller and the spawner but acts only through touch input.
 */
#include "game/minigames/games/flappy/FlappyBot.h"

#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/flappy/FlappyController.h"
#include "game/minigames/games/flappy/FlappySpawner.h"

namespace pofo {
namespace {
// Down and up must carry the same finger id to form one tap.
constexpr int kFinger = 7;
}

void FlappyBot::Configure(const Args& args) {
    pipes = CountArg(args, "flappy", "PIPES");
}

std::string FlappyBot::Describe() const {
    return "bot flappy: flies through " + (pipes ? std::to_string(pipes) + " pipes" : std::string("pipes until it stops"));
}

engine::Routine FlappyBot::Play() {
    // A point on the play field, clear of the buttons at the top.
    const engine::Vec2 finger{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.3f};
    for (;;) {
        // Comes first so that each continue below still gives up the frame; otherwise the loop
        // would spin without end.
        co_await engine::Wait::NextFrame();
        FlappyController* bird = FlappyController::instance;
        if (!bird || !bird->canMove || bird->dead() || !MinigameMenu::GameInputAllowed()) continue;
        if (ScoreReached(pipes)) continue;
        const float y = bird->transform().position().y;
        const float vy = bird->rb ? bird->rb->velocity().y : 0.f;
        float target = 0.6f;
        if (FlappySpawner* spawner = FlappySpawner::instance)
            if (FlappyPipe* pipe = spawner->NextPipe(1.1f)) target = pipe->transform().position().y - 0.45f;
        // The first tap skips this test, as the bird hangs still at 0.8, above the default line of
        // 0.6, and would never sink to it. A bird still rising faster than 1.5 is left alone.
        if (bird->hasGivenFirstTap && (y > target || vy > 1.5f)) continue;
        engine::InputInjector::TouchDown(kFinger, finger);
        // Holds the touch for a frame, so press and release do not fall in the same one.
        co_await engine::Wait::NextFrame();
        engine::InputInjector::TouchUp(kFinger, finger);
    }
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("flappy", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<FlappyBot>(); });

}  // namespace pofo
