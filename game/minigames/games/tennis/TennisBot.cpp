// Plays Pofo Tennis like a steady player: when the ball comes, it presses on its racket, slides
// it onto the landing marker and holds it there until the ball is sent back.
//   bot tennis [RETURNS=0 (endless)] [SLIDE_SECONDS=0.2]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/duel/CourtMath.h"
#include "game/minigames/games/tennis/TennisBall.h"
#include "game/minigames/games/tennis/TennisRackets.h"

namespace pofo {
namespace {

// Down, move and up must share this id to count as one touch.
constexpr int kFinger = 7;

class TennisBot : public MinigameBot {
public:
    int returns = 0;
    float slide = 0.2f;

    void Configure(const Args& args) override {
        if (args.size() > 2) throw engine::ConsoleError("usage: bot tennis [RETURNS] [SLIDE_SECONDS]");
        if (args.size() > 0) returns = engine::ParseIntArg(args[0]);
        if (args.size() > 1) slide = engine::ParseFloatArg(args[1]);
        // Written as a negated comparison so that NaN is refused too.
        if (returns < 0 || !(slide > 0)) throw engine::ConsoleError("bot tennis: RETURNS >= 0 and SLIDE_SECONDS > 0");
    }

    std::string Describe() const override { return "bot tennis: slides the racket onto each landing marker"; }

    engine::Routine Play() override {
        // The header has no increment: a round counts only at the end of the body, once the ball
        // has survived it. Zero returns loops forever.
        for (int done = 0; returns == 0 || done < returns;) {
            auto coming = [] {
                // Looked up afresh at each poll, since the ball can be destroyed or replaced while
                // the bot waits.
                TennisBall* b = TennisBall::instance;
                return b && TennisRacket::instance && b->gameObject().activeInHierarchy() && !b->moveToEnemy &&
                       MinigameMenu::GameInputAllowed();
            };
            co_await engine::Wait::Until(coming);
            // Both ends are fixed before the touch begins, in screen coordinates, because that is
            // what the injector takes.
            const engine::Vec2 from = CourtMath::WorldToScreen(TennisRacket::instance->position());
            const engine::Vec2 to = CourtMath::WorldToScreen(TennisBall::instance->PlayerTargetPos());
            engine::InputInjector::TouchDown(kFinger, from);
            // Assumes 60 frames a second, so 0.2 seconds becomes 12 steps; very short slides still
            // get 2.
            const int frames = std::max(2, int(slide * 60.f));
            for (int i = 1; i <= frames; ++i) {
                co_await engine::Wait::NextFrame();
                // The last step gives exactly 1, so the finger ends on the marker.
                const float t = float(i) / float(frames);
                engine::InputInjector::TouchMove(kFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
            // A missing or hidden ball also ends the wait, otherwise a lost game would leave the
            // finger pressed for good.
            auto sent = [] {
                TennisBall* b = TennisBall::instance;
                return !b || b->moveToEnemy || !b->gameObject().activeInHierarchy();
            };
            co_await engine::Wait::Until(sent);
            engine::InputInjector::TouchUp(kFinger, to);
            co_await engine::Wait::NextFrame();
            // Losing hides the ball, so a missed one is not counted and the loop waits for the
            // next game.
            if (TennisBall::instance && TennisBall::instance->gameObject().activeInHierarchy()) ++done;
        }
        engine::Log::Info("Tennis bot: returned " + std::to_string(returns) + " balls, clock " +
                          engine::FormatFixed(engine::Time::timeScale(), 2));
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("tennis", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<TennisBot>(); });

}  // namespace
}  // namespace pofo
