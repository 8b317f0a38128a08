// Plays Pofo Wood like a careful lumberjack: before each chop it looks at the branch that the
// chop will bring down to Pofo's level and chops from the other side; it presses the arrow
// keys.
//   bot wood [CHOPS=0 (until lost)] [FRAMES=6 between chops]
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/wood/WoodPlayer.h"

namespace pofo {
namespace {

class WoodBot : public MinigameBot {
public:
    int chops = 0;
    int frames = 6;

    void Configure(const Args& args) override {
        if (args.size() > 0) chops = engine::ParseIntArg(args[0]);
        if (args.size() > 1) frames = engine::ParseIntArg(args[1]);
        if (args.size() > 2 || chops < 0 || frames < 1) throw engine::ConsoleError("usage: bot wood [CHOPS] [FRAMES>=1]");
    }

    std::string Describe() const override {
        return "bot wood: " + (chops ? std::to_string(chops) + " chops" : std::string("chopping until lost"));
    }

    engine::Routine Play() override {
        co_await engine::Wait::Until([] { return WoodPlayer::instance && MinigameMenu::GameInputAllowed(); });
        for (int done = 0; chops == 0 || done < chops; ++done) {
            WoodPlayer* p = WoodPlayer::instance;
            if (!p || GameOverPanel::isGameOver()) co_return;
            engine::InputInjector::TapKey(SafeSide(*p) == 0 ? "left" : "right");
            for (int f = 0; f < frames; ++f) co_await engine::Wait::NextFrame();
        }
    }

private:
    // The side the next chop's branch is not on; staying put when no branch comes.
    static int SafeSide(const WoodPlayer& p) {
        for (const WoodBranch& b : p.activeTreePieces) {
            const float h = p.HeightOf(b) + p.pieceParentPosPerCut;
            if (h > -0.75f && h < 0.f) return 1 - b.Side();
        }
        return p.currentSide;
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("wood", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<WoodBot>(); });

}  // namespace
}  // namespace pofo
