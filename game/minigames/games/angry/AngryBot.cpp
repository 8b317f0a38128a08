// Plays Angry Pofo: it presses play, lets the power-up offer run out, then for each shot
// works out the pull that lands Pofo on a standing target (a 45 degree lob, or flatter or
// steeper when that needs less than a full pull), drags the stick's knob back to it, holds
// and lets go, and waits for the sling to load again, until the game is over.
//   bot angry [SHOTS=0 (until the game ends)]
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Inject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/blocks/VirtualJoystick.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/minigames/games/angry/DestroyPig.h"
#include "game/minigames/games/angry/Destroyable.h"

namespace pofo {
namespace {

constexpr int kFinger = 7;

class AngryBot : public MinigameBot {
public:
    int shots = 0;

    void Configure(const Args& args) override {
        shots = CountArg(args, "angry", "SHOTS");
    }

    std::string Describe() const override {
        return "bot angry: " + (shots ? std::to_string(shots) + " shots" : std::string("plays until the game ends"));
    }

    engine::Routine Play() override {
        if (MinigameMenu::isMenuOpen()) co_await Tap(FindUi("MinigameCanvas/StartMenu/Card/Play"));
        for (int fired = 0; shots == 0 || fired < shots; ++fired) {
            co_await engine::Wait::Until([] {
                AngryPofo* g = AngryPofo::instance;
                return !g || GameOverPanel::isGameOver() ||
                       (MinigameMenu::GameInputAllowed() && g->activePofo && !g->isLaunched && g->remainingPofo > 0 &&
                        g->currentLevel);
            });
            AngryPofo* g = AngryPofo::instance;
            if (!g || GameOverPanel::isGameOver()) co_return;
            co_await engine::Wait::Seconds(0.3f);
            const engine::Vec2 pull = Aim(*g);
            engine::Log::Info("Angry bot: pull " + engine::FormatFixed(pull.x, 3) + "," + engine::FormatFixed(pull.y, 3));
            co_await Drag(*g, pull);
            co_await engine::Wait::Seconds(0.5f);
        }
    }

    // The stick value that lobs Pofo onto the first standing target.
    static engine::Vec2 Aim(const AngryPofo& g) {
        engine::Vec2 target = g.levelPoint;
        for (engine::Rigidbody2D* rb : g.GetAllRbs())
            if (rb->gameObject().GetComponent<DestroyPig>()) {
                target = rb->position();
                break;
            }
        const float gravity = std::fabs(engine::Physics2D::gravity().y);
        const float full = g.LaunchVelocity({-1.f, 0.f}).x;
        for (float degrees : {45.f, 35.f, 55.f, 25.f, 65.f}) {
            const float a = degrees * 3.14159265f / 180.f;
            engine::Vec2 dir{-std::cos(a), -std::sin(a)};
            float share = 1.f;
            for (int i = 0; i < 3; ++i) {  // the shot starts where the pull puts Pofo
                const engine::Vec2 from = g.launchPoint + dir * (share * g.aimRadius);
                const float dx = target.x - from.x, dy = target.y - from.y;
                const float denom = 2.f * std::cos(a) * std::cos(a) * (dx * std::tan(a) - dy);
                if (denom <= 0.f) break;
                share = std::sqrt(gravity * dx * dx / denom) / full;
            }
            if (share > 0.25f && share <= 1.f) return dir * share;
        }
        return {-0.7071f, -0.7071f};
    }

private:
    engine::Routine Drag(const AngryPofo& g, engine::Vec2 pull) {
        if (!g.joystick) co_return;
        engine::GameObject& stick = g.joystick->gameObject();
        auto center = engine::ui::UiAutomation::ScreenCenter(stick);
        auto* canvas = stick.GetComponentInParent<engine::ui::Canvas>();
        if (!center || !canvas) co_return;
        const float scale = canvas->rootCanvas().scaleFactor() * g.joystick->radius;
        engine::InputInjector::TouchDown(kFinger, *center);
        for (int i = 1; i <= 12; ++i) {
            co_await engine::Wait::NextFrame();
            const float t = float(i) / 12.f;
            engine::InputInjector::TouchMove(kFinger, {center->x + pull.x * scale * t, center->y + pull.y * scale * t});
        }
        co_await engine::Wait::Seconds(0.3f);
        engine::InputInjector::TouchUp(kFinger, {center->x + pull.x * scale, center->y + pull.y * scale});
        co_await engine::Wait::NextFrame();
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("angry", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<AngryBot>(); });

}  // namespace
}  // namespace pofo
