// Shaves like a careful barber: a razor pass row by row over the hair that is left, then a
// touch-up on whatever stubble remains, until the customer gets up.
//   bot barber [CUSTOMERS=0 (endless)]
#include <algorithm>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Inject.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/barber/FenkoShaver.h"
#include "game/minigames/games/barber/FenkoTurns.h"
#include "game/minigames/games/barber/MaskDrawing.h"

namespace pofo {
namespace {

using engine::Vec2;
// The same id marks the press, the moves and the release as one finger.
constexpr int kFinger = 7;
constexpr float kStep = 40.f;  // canvas units the finger moves a frame

// Plays through injected touches, so its strokes go the way of a player's. Play waits for a
// customer and repeats ShaveLeft until the served count rises.
class BarberBot : public MinigameBot {
public:
    int customers = 0;

    void Configure(const Args& args) override {
        if (args.size() > 1) throw engine::ConsoleError("usage: bot barber [CUSTOMERS]");
        if (!args.empty()) customers = engine::ParseIntArg(args[0]);
        if (customers < 0) throw engine::ConsoleError("bot barber: CUSTOMERS must not be negative");
    }

    std::string Describe() const override { return "bot barber: shaves each customer row by row"; }

    engine::Routine Play() override {
        for (int done = 0; customers == 0 || done < customers;) {
            // A customer can be shaved once there is a mask, the round is running and the menu
            // lets input through.
            auto seated = [] {
                return FenkoTurns::instance && FenkoTurns::instance->GetCurrentMask() && FenkoTurns::instance->IsInGameplay() &&
                       MinigameMenu::GameInputAllowed();
            };
            co_await engine::Wait::Until(seated);
            co_await engine::Wait::Seconds(0.5f);  // the customer slides in
            const int before = FenkoTurns::instance->served;
            // A missing instance counts as served, which ends the loop when the game closes and
            // keeps the counter from being read through null.
            auto served = [before] { return !FenkoTurns::instance || FenkoTurns::instance->served > before; };
            while (!served() && seated()) co_await ShaveLeft();
            ++done;
            engine::Log::Info("Barber bot: " + std::to_string(done) + " customers");
        }
    }

private:
    // Maps the centre of a mask cell to canvas space. Row 0 is the top while canvas y grows
    // upwards, hence the flipped sign: in a mask 160 high, row 0 lands 0.497 of the height above
    // the centre.
    static Vec2 Canvas(const MaskDrawing& m, int col, int row) {
        const Vec2 c = m.area->worldCenter(), s = m.area->size();
        return {c.x + ((float(col) + 0.5f) / float(m.width) - 0.5f) * s.x, c.y + (0.5f - (float(row) + 0.5f) / float(m.height)) * s.y};
    }
    // Undoes the shaver's offset. TipFor at the origin returns the bare offset, already enlarged
    // when the razor is XL, so subtracting it puts the blade on the wanted point.
    static Vec2 Finger(Vec2 tip) {
        const Vec2 to = FenkoShaver::instance ? FenkoShaver::instance->TipFor({0, 0}) : Vec2{};
        return {tip.x - to.x, tip.y - to.y};
    }

    // One pass over the rows that still have hair, then a pause for the once-a-second check.
    engine::Routine ShaveLeft() {
        MaskDrawing* m = FenkoTurns::instance->GetCurrentMask();
        const int band = std::max(2, m->radius);
        bool any = false;
        for (int row = 0; row < m->height; row += band) {
            // An empty range to start with; if to is still -1 after the scan, the band has no hair
            // and is skipped.
            int from = m->width, to = -1;
            for (int r = row; r < std::min(m->height, row + band); ++r)
                for (int c = 0; c < m->width; ++c)
                    if (m->guideCols[size_t(r * m->width + c)].r > 127) from = std::min(from, c), to = std::max(to, c);
            if (to < 0) continue;
            any = true;
            // The last band may be cut short, so its middle is held inside the mask.
            const int mid = std::min(m->height - 1, row + band / 2);
            Vec2 at = Finger(Canvas(*m, from, mid));
            const Vec2 end = Finger(Canvas(*m, to, mid));
            engine::InputInjector::TouchDownCanvas(kFinger, at);
            co_await engine::Wait::NextFrame();
            while (at.x < end.x) {
                at.x = std::min(end.x, at.x + kStep);
                engine::InputInjector::TouchMoveCanvas(kFinger, at);
                co_await engine::Wait::NextFrame();
            }
            engine::InputInjector::TouchUpCanvas(kFinger, at);
            co_await engine::Wait::NextFrame();
            // Checked after the release, so leaving here does not keep the finger pressed.
            if (FenkoTurns::instance->GetCurrentMask() != m) co_return;  // done and replaced meanwhile
        }
        // Without hair no stroke has yielded a frame, so this wait also stops Play from spinning
        // in place.
        if (!any) co_await engine::Wait::Seconds(0.25f);
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("barber", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<BarberBot>(); });

}  // namespace
}  // namespace pofo
