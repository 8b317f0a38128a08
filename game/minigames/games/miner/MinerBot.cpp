// Plays Pofo Miner carefully: it digs with Space whenever the last dig is done, and when the
// block on top is an explosive it holds the fuse button with a finger until it lets go.
//   bot miner [DIGS=0 (until lost)]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/ui/UiAutomation.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/miner/MineDifuseButton.h"
#include "game/minigames/games/miner/MinerPlayer.h"

namespace pofo {
namespace {

// The press and the release in HoldDefuse must carry the same touch id, or the release would not
// end that press.
constexpr int kFinger = 8;

class MinerBot : public MinigameBot {
public:
    // Zero means no limit; Configure refuses negative counts, so any other value is a number of
    // blocks to dig.
    int digs = 0;

    void Configure(const Args& args) override {
        if (args.size() > 0) digs = engine::ParseIntArg(args[0]);
        if (args.size() > 1 || digs < 0) throw engine::ConsoleError("usage: bot miner [DIGS]");
    }

    std::string Describe() const override {
        return "bot miner: " + (digs ? std::to_string(digs) + " blocks" : std::string("digging until lost"));
    }

    // Waits until the digger exists and input is allowed, then handles one block per pass. The
    // target counts from the digger's counter at the start: begun at 12 digs with a limit of 5, it
    // stops at 17.
    engine::Routine Play() override {
        co_await engine::Wait::Until([] { return MinerPlayer::instance && MinigameMenu::GameInputAllowed(); });
        const int start = MinerPlayer::instance->digs;
        while (digs == 0 || MinerPlayer::instance->digs - start < digs) {
            MinerPlayer* m = MinerPlayer::instance;
            if (!m || GameOverPanel::isGameOver()) co_return;
            // A dig asked for during a swing is ignored by MineCube, so the bot waits for isMining
            // to drop. Leaving the scene clears the instance, which also ends the wait.
            co_await engine::Wait::Until([] { return !MinerPlayer::instance || !MinerPlayer::instance->isMining; });
            m = MinerPlayer::instance;
            if (!m) co_return;
            if (m->TopType() == MinableCubeType::Tnt) {
                co_await HoldDefuse(*m);
            } else {
                engine::InputInjector::TapKey("space");
                // The key press is read in MinerPlayer::Update, so a frame has to pass before
                // isMining can tell whether the dig began.
                co_await engine::Wait::NextFrame();
            }
            co_await engine::Wait::NextFrame();
        }
    }

private:
    // Presses the middle of the button and keeps the finger there until the button is hidden. The
    // fill amount is never read; the button going inactive is the sign to let go.
    engine::Routine HoldDefuse(MinerPlayer& m) {
        engine::GameObject* button = m.mineDifuseButton ? &m.mineDifuseButton->gameObject() : nullptr;
        co_await engine::Wait::Until([button] { return !button || button->activeInHierarchy(); });
        if (!button) co_return;
        auto at = engine::ui::UiAutomation::ScreenCenter(*button);
        if (!at) co_return;
        engine::InputInjector::TouchDown(kFinger, *at);
        co_await engine::Wait::Until([button] { return !button->activeInHierarchy(); });
        engine::InputInjector::TouchUp(kFinger, *at);
        co_await engine::Wait::NextFrame();
    }
};

// Runs during static initialisation, so the bot is known by name without any other code calling
// into here.
[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("miner", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<MinerBot>(); });

}  // namespace
}  // namespace pofo
