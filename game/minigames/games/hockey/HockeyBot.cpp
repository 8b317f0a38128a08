// Plays Pofo Hockey through the input queue: a finger on Pofo's paddle steers it behind the
// puck, on the line to the computer's goal, and strikes through it; while the puck is in the
// far half it guards its own goal.
//   bot hockey [GOALS=0 (endless)]
//   bot hockey sweep N      N fast sweeps across the rink, side to side
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Inject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/duel/CourtMath.h"
#include "game/minigames/games/hockey/HockeyPieces.h"

namespace pofo {
namespace {

using engine::Vec2;

constexpr int kFinger = 7;
constexpr float kFingerSpeed = 22.f;  // world units a second
// The aim point lies past the end of the rink at 7.4, so a shot along this line carries on into
// the goal.
const Vec2 kEnemyGoal{0.f, 8.f};

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

class HockeyBot : public MinigameBot {
public:
    // Zero means no limit: Play then goes on until it is stopped from outside.
    int goals = 0;
    int sweeps = 0;

    // The sweep form is tested first, as it is the only one with two words; all other input may
    // hold at most one number, and no number leaves goals at 0.
    void Configure(const Args& args) override {
        if (args.size() == 2 && args[0] == "sweep") {
            sweeps = engine::ParseIntArg(args[1]);
            if (sweeps <= 0) throw engine::ConsoleError("bot hockey sweep: N must be positive");
            return;
        }
        if (args.size() > 1) throw engine::ConsoleError("usage: bot hockey [GOALS] | bot hockey sweep N");
        if (args.size() == 1) goals = engine::ParseIntArg(args[0]);
        if (goals < 0) throw engine::ConsoleError("bot hockey: GOALS must not be negative");
    }

    std::string Describe() const override {
        return sweeps ? "bot hockey: " + std::to_string(sweeps) + " fast sweeps" : "bot hockey: aims at the top goal";
    }

    engine::Routine Play() override {
        // Play needs a paddle, a visible puck and a game that takes input. A goal hides the puck
        // for a while, which makes this false and ends the current touch.
        auto ready = [] {
            return HockeyPlayer::instance && HockeyPuck::instance && HockeyPuck::instance->gameObject().activeInHierarchy() &&
                   MinigameMenu::GameInputAllowed();
        };
        co_await engine::Wait::Until(ready);
        if (sweeps) {
            co_await Sweeps();
            co_return;
        }
        // The score may not be zero when the bot starts, so goals are counted from here.
        const int start = GameplayStats::instance ? GameplayStats::instance->score : 0;
        for (;;) {
            co_await engine::Wait::Until(ready);
            // The touch has to begin on the paddle, since the paddle's grip tests whether a finger
            // lands inside it. The frame that follows lets the press be read before the first
            // move.
            finger_ = HockeyPlayer::instance->position();
            engine::InputInjector::TouchDown(kFinger, CourtMath::WorldToScreen(finger_));
            co_await engine::Wait::NextFrame();
            while (ready()) {
                Steer(Aim());
                co_await engine::Wait::NextFrame();
                const int scored = (GameplayStats::instance ? GameplayStats::instance->score : 0) - start;
                if (goals > 0 && scored >= goals) {
                    engine::InputInjector::TouchUp(kFinger, CourtMath::WorldToScreen(finger_));
                    engine::Log::Info("Hockey bot: scored " + std::to_string(scored) + " after " +
                                      engine::FormatFixed(float(engine::Time::time()), 1) + " s");
                    co_return;
                }
            }
            engine::InputInjector::TouchUp(kFinger, CourtMath::WorldToScreen(finger_));
            // Waiting a frame after the release keeps it apart from the next press, even if play
            // is ready again at once.
            co_await engine::Wait::NextFrame();
        }
    }

private:
    Vec2 finger_;

    // Where the paddle should go this frame.
    static Vec2 Aim() {
        const HockeyPuck& puck = *HockeyPuck::instance;
        const Vec2 p = puck.body->position();
        const Vec2 paddle = HockeyPlayer::instance->position();
        const CourtRect& bounds = HockeyPlayer::instance->bounds;
        // In the far half the puck is only shadowed: at x 3 the paddle waits at 1.5, staying near
        // the middle of the goal.
        if (p.y >= 0.f) return bounds.Clamp({p.x * 0.5f, -5.8f});  // guard the goal
        Vec2 dir{kEnemyGoal.x - p.x, kEnemyGoal.y - p.y};
        // The length can't be zero here: the puck is below 0 and the goal at 8, so they are more
        // than 8 apart.
        const float len = Length(dir);
        dir = {dir.x / len, dir.y / len};
        // For a puck at (2, -3) the direction is about (-0.18, 0.98), so the spot behind it is
        // (2.25, -4.38). Once the paddle is within 0.35 of that, the target jumps to (1.73,
        // -1.52), beyond the puck, and the paddle drives through it.
        const Vec2 behind{p.x - dir.x * 1.4f, p.y - dir.y * 1.4f};
        const Vec2 toBehind{behind.x - paddle.x, behind.y - paddle.y};
        if (Length(toBehind) < 0.35f) return bounds.Clamp({p.x + dir.x * 1.5f, p.y + dir.y * 1.5f});  // strike
        // Heading straight for the spot behind from here could knock the puck towards the bot's
        // own goal. The detour keeps to the side the paddle is already on, 1.6 out and 1.4 below
        // the puck.
        if (paddle.y > p.y - 0.3f) {
            // On the wrong side of the puck: go round it.
            const float side = paddle.x < p.x ? -1.f : 1.f;
            return bounds.Clamp({p.x + side * 1.6f, p.y - 1.4f});
        }
        return bounds.Clamp(behind);
    }

    void Steer(Vec2 target) {
        // The lower limit keeps the finger moving on a frame with no measured time: at least 22 /
        // 120, about 0.18 units.
        const float dt = std::max(engine::Time::deltaTime(), 1.f / 120.f);
        finger_ = CourtMath::MoveTowards(finger_, target, kFingerSpeed * dt);
        engine::InputInjector::TouchMove(kFinger, CourtMath::WorldToScreen(finger_));
    }

    engine::Routine Sweeps() {
        finger_ = HockeyPlayer::instance->position();
        engine::InputInjector::TouchDown(kFinger, CourtMath::WorldToScreen(finger_));
        co_await engine::Wait::NextFrame();
        for (int i = 0; i < sweeps && MinigameMenu::GameInputAllowed(); ++i) {
            // Side to side through the puck's height in three frames: faster than the paddle may go.
            const float y = std::clamp(HockeyPuck::instance->body->position().y, -6.5f, -0.9f);
            const float x = (i % 2 == 0) ? 4.5f : -4.5f;
            for (int f = 1; f <= 3; ++f) {
                // A sweep to the right visits -1.5, 1.5 and 4.5. The next one has x negated and so
                // sets out from 4.5, where this one ended.
                const Vec2 at{-x + 2.f * x * float(f) / 3.f, y};
                engine::InputInjector::TouchMove(kFinger, CourtMath::WorldToScreen(at));
                finger_ = at;
                co_await engine::Wait::NextFrame();
            }
        }
        engine::InputInjector::TouchUp(kFinger, CourtMath::WorldToScreen(finger_));
        co_await engine::Wait::NextFrame();
        engine::Log::Info("Hockey bot: swept " + std::to_string(sweeps) + " times");
    }
};

// Set at program start, which makes the bot known by name; the function adds the component to the
// object the caller supplies.
[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("hockey", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<HockeyBot>(); });

}  // namespace
}  // namespace pofo
