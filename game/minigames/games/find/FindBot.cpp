// Plays Pofo Find like a sharp-eyed person: once the flash has faded it looks for a moment,
// then taps the hidden Pofo where it is.
//   bot find [FINDS=0 (endless)] [LOOK_SECONDS=0.5]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/find/FindingPofo.h"

namespace pofo {
namespace {

// Taps go through the bot's own Tap on the picture, so a find takes the same path as a player's
// press: FindTapTarget, then EarnPoint.
class FindBot : public MinigameBot {
public:
    int finds = 0;
    float look = 0.5f;

    void Configure(const Args& args) override {
        if (args.size() > 2) throw engine::ConsoleError("usage: bot find [FINDS] [LOOK_SECONDS]");
        if (args.size() > 0) finds = engine::ParseIntArg(args[0]);
        if (args.size() > 1) look = engine::ParseFloatArg(args[1]);
        // Written as !(look >= 0) so that NaN is refused too; look < 0 would let it through.
        if (finds < 0 || !(look >= 0)) throw engine::ConsoleError("bot find: FINDS and LOOK_SECONDS must not be negative");
    }

    std::string Describe() const override {
        return "bot find: taps the hidden Pofo after " + engine::FormatFixed(look, 2) + " s";
    }

    // With finds at 0 the loop has no end of its own. done rises only after a tap has been waited
    // out, so a round that is called off costs nothing.
    engine::Routine Play() override {
        for (int done = 0; finds == 0 || done < finds;) {
            // Reads the instance afresh at each poll, since the game may close between frames. A
            // game without a flash counts as faded.
            auto ready = [] {
                FindingPofo* f = FindingPofo::instance;
                return f && f->img && MinigameMenu::GameInputAllowed() && (!f->flash || f->flash->alpha <= 0.f);
            };
            co_await engine::Wait::Until(ready);
            co_await engine::Wait::Seconds(look);
            // The game may have closed, stopped taking input or flashed again during the look, so
            // the round starts over.
            if (!ready()) continue;
            FindingPofo* f = FindingPofo::instance;
            // The point arrives only at the flash's white moment, 0.15 s after the tap, so the bot
            // waits for found to pass this number. A closed game ends the wait as well.
            const int before = f->found;
            co_await Tap(&f->img->gameObject());
            auto counted = [before] { return !FindingPofo::instance || FindingPofo::instance->found > before; };
            co_await engine::Wait::Until(counted);
            ++done;
        }
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("find", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<FindBot>(); });

}  // namespace
}  // namespace pofo
