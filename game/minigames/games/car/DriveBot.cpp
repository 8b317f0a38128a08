// Drives Pofo Car or Pofo Moto the way a careful player does: it presses play, lets the
// power-up offer run out, then holds the right half of the screen, and slides the finger to
// the left half while the nose dives too far (leaning back) until the game is over.
//   bot car [SECONDS=0 (until the game ends)]      bot moto [SECONDS]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/car/DriveCar.h"

namespace pofo {
namespace {

constexpr int kFinger = 7;

class DriveBot : public MinigameBot {
public:
    explicit DriveBot(std::string name) : name_(std::move(name)) {}
    float seconds = 0.f;

    void Configure(const Args& args) override {
        if (args.size() > 1) throw engine::ConsoleError("usage: bot " + name_ + " [SECONDS]");
        if (!args.empty()) seconds = engine::ParseFloatArg(args[0]);
        if (!(seconds >= 0.f)) throw engine::ConsoleError("bot " + name_ + ": SECONDS must be 0 or more");
    }

    std::string Describe() const override {
        return "bot " + name_ + ": " + (seconds > 0 ? "drives " + engine::FormatFixed(seconds, 0) + " s" : "drives until the game ends");
    }

    engine::Routine Play() override {
        if (MinigameMenu::isMenuOpen()) co_await Tap(FindUi("MinigameCanvas/StartMenu/Card/Play"));
        co_await engine::Wait::Until(
            [] { return MinigameMenu::GameInputAllowed() && DriveCar::instance && DriveCar::instance->canMove; });
        const engine::Vec2 screen = engine::Screen::size();
        const engine::Vec2 right{screen.x * 0.8f, screen.y * 0.4f}, left{screen.x * 0.2f, screen.y * 0.4f};
        const double until = engine::Time::time() + seconds;
        bool down = false, leaningBack = false;
        while (seconds == 0.f || engine::Time::time() < until) {
            DriveCar* car = DriveCar::instance;
            if (!car || GameOverPanel::isGameOver() || !MinigameMenu::GameInputAllowed()) {
                if (down) engine::InputInjector::TouchUp(kFinger, right);
                down = false;
                if (!car || GameOverPanel::isGameOver()) break;
                co_await engine::Wait::NextFrame();
                continue;
            }
            const float tilt = car->Tilt();
            if (!leaningBack && tilt < -15.f) leaningBack = true;
            else if (leaningBack && tilt > -3.f) leaningBack = false;
            const engine::Vec2 at = leaningBack ? left : right;
            if (!down) engine::InputInjector::TouchDown(kFinger, at);
            else engine::InputInjector::TouchMove(kFinger, at);
            down = true;
            co_await engine::Wait::NextFrame();
        }
        if (down) engine::InputInjector::TouchUp(kFinger, right);
    }

private:
    std::string name_;
};

[[maybe_unused]] const bool registeredCar = MinigameBots::Add(
    "car", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<DriveBot>(std::string("car")); });
[[maybe_unused]] const bool registeredMoto = MinigameBots::Add(
    "moto", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<DriveBot>(std::string("moto")); });

}  // namespace
}  // namespace pofo
