// Plays Pofo Crash like a cautious person: each betting phase it sets the slider to a share of
// the coins, bets, and sells once the multiplier reaches its target.
//   bot crash [FRACTION=0.5] [TARGET=1.5] [ROUNDS=0 (endless)]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/games/crash/CrashBet.h"
#include "game/minigames/games/crash/CrashGraphic.h"

namespace pofo {
namespace {

// Plays through injected touches and UI taps rather than by calling CrashBet's methods, so a run
// also exercises the slider and the buttons. It reads CrashBet and CrashGraphic only to decide
// when to act.
class CrashBot : public MinigameBot {
public:
    float fraction = 0.5f;
    float target = 1.5f;
    int rounds = 0;

    void Configure(const Args& args) override {
        if (args.size() > 0) fraction = engine::ParseFloatArg(args[0]);
        if (args.size() > 1) target = engine::ParseFloatArg(args[1]);
        if (args.size() > 2) rounds = engine::ParseIntArg(args[2]);
        // Written as a negated range test so that a NaN fails it too; fraction <= 0 || fraction >
        // 1 would let one through.
        if (!(fraction > 0 && fraction <= 1)) throw engine::ConsoleError("bot crash: FRACTION must be in (0, 1]");
        if (!(target >= 1)) throw engine::ConsoleError("bot crash: TARGET must be at least 1");
        if (args.size() > 3 || rounds < 0) throw engine::ConsoleError("usage: bot crash [FRACTION] [TARGET] [ROUNDS]");
    }

    std::string Describe() const override {
        return "bot crash: bets " + engine::FormatFixed(fraction, 2) + " of the coins, sells at " +
               engine::FormatFixed(target, 2) + "x";
    }

    // One pass is one round: wait for betting, stake, wait for the start, sell at the target or
    // lose, then wait for the end. The components are looked up again in each condition, since
    // they may go away while the routine is suspended.
    engine::Routine Play() override {
        for (int played = 0; rounds == 0 || played < rounds; ++played) {
            auto bettingWithTime = [] {
                return CrashBet::instance && std::string(CrashBet::instance->phase()) == "betting" &&
                       CrashBet::instance->bettingLeft() > 1.f;
            };
            co_await engine::Wait::Until(bettingWithTime);
            co_await PressSliderAt(fraction);
            co_await Tap(FindUi("MinigameCanvas/Playfield/Bet/Buy"));
            auto running = [] { return CrashGraphic::Instance && CrashGraphic::Instance->isGameStarted; };
            co_await engine::Wait::Until(running);
            // Also true when the round ends below the target or the graph is gone; otherwise an
            // early crash would leave the bot waiting here. That is why the running state is
            // checked again before the tap on Sell.
            auto done = [this] {
                CrashGraphic* g = CrashGraphic::Instance;
                return !g || !g->isGameStarted || g->GetCurrentMultiplier() >= target;
            };
            co_await engine::Wait::Until(done);
            if (CrashGraphic::Instance && CrashGraphic::Instance->isGameStarted)
                co_await Tap(FindUi("MinigameCanvas/Playfield/Sell"));
            auto over = [] { return !CrashGraphic::Instance || !CrashGraphic::Instance->isGameStarted; };
            // Holds the loop until the round ends, so that one sold early is not counted as
            // finished while it is still running.
            co_await engine::Wait::Until(over);
        }
    }

private:
    // A finger on the slider's track at `share` of its width, as a player drags the coin.
    engine::Routine PressSliderAt(float share) {
        engine::GameObject* track = FindUi("MinigameCanvas/Playfield/Bet/Slider");
        if (!track) co_return;
        auto center = engine::ui::UiAutomation::ScreenCenter(*track);
        auto* rt = engine::ui::RectTransform::Of(*track);
        auto* canvas = track->GetComponentInParent<engine::ui::Canvas>();
        if (!center || !rt || !canvas) co_return;
        const float scale = canvas->rootCanvas().scaleFactor();
        // Moves from the track's centre by a share of its width, converted from canvas units to
        // screen pixels. For a share of 0.8, a width of 600 and a scale of 1.5 that is 0.3 * 600 *
        // 1.5 = 270 pixels to the right.
        const engine::Vec2 point{center->x + (share - 0.5f) * rt->size().x * scale, center->y};
        engine::InputInjector::TouchDown(7, point);
        // The frame between down and up lets the UI see the finger held on the track before it
        // lifts.
        co_await engine::Wait::NextFrame();
        engine::InputInjector::TouchUp(7, point);
        co_await engine::Wait::NextFrame();
    }
};

// Initialising this constant registers the bot at program start; nothing reads it afterwards,
// hence maybe_unused.
[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("crash", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<CrashBot>(); });

}  // namespace
}  // namespace pofo
