// Plays Pofo Futbol with the keys: it gets behind the ball (hopping over it when it is in
// the way), then runs at it towards the rival's goal kicking, and jumps at a ball in the air.
//   bot futbol
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/futbol/FutbolMatch.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"

namespace pofo {
namespace {

class FutbolBot : public MinigameBot {
public:
    void Configure(const Args& args) override {
        if (!args.empty()) throw engine::ConsoleError("usage: bot futbol");
    }
    std::string Describe() const override { return "bot futbol: attacking the rival's goal"; }

    engine::Routine Play() override {
        co_await engine::Wait::Until([] { return FutbolMatch::instance && MinigameMenu::GameInputAllowed(); });
        int frame = 0;
        while (FutbolMatch::instance && !GameOverPanel::isGameOver()) {
            FutbolMatch* m = FutbolMatch::instance;
            SoccerBall* ball = m->ball;
            if (!ball || !m->pofo) co_return;
            const engine::Vec3 b = ball->transform().position();
            const engine::Vec3 me = m->pofo->transform().position();
            const float dx = b.x - me.x;
            // Behind the ball means on its left, as the rival's goal is on the right.
            const bool behind = dx > 0.5f;
            HoldArrow(held_, behind ? 1 : -1);
            // A ball between Pofo and its own goal is hopped over, never pushed back.
            const bool inTheWay = !behind && dx > -2.3f && b.y < me.y + 0.8f;
            const bool high = behind && dx < 1.8f && b.y > me.y + 0.7f;
            if ((inTheWay || high) && m->pofo->IsGrounded()) engine::InputInjector::TapKey("space");
            if (behind && dx < 1.6f && frame % 10 == 5) engine::InputInjector::TapKey("q");
            ++frame;
            co_await engine::Wait::NextFrame();
        }
        HoldArrow(held_, 0);
    }

private:
    int held_ = 0;
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("futbol", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<FutbolBot>(); });

}  // namespace
}  // namespace pofo
