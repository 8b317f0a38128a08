// Plays Pofo Merge: it presses play, lets the power-up offer run out, then drops each creature
// onto the highest one of its own level (or, with none, into the lowest column) by dragging a
// finger to that spot and lifting it, until the game is over.
//   bot merge [DROPS=0 (until the game ends)] [SEED]
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/merge/MergeCreature.h"
#include "game/minigames/games/merge/PlayerSuika.h"

namespace pofo {
namespace {

constexpr int kFinger = 7;

class MergeBot : public MinigameBot {
public:
    int drops = 0;

    void Configure(const Args& args) override {
        if (args.size() > 2) throw engine::ConsoleError("usage: bot merge [DROPS] [SEED]");
        if (args.size() > 0) drops = engine::ParseIntArg(args[0]);
        if (drops < 0) throw engine::ConsoleError("bot merge: DROPS must be 0 or more");
        if (args.size() > 1) engine::Random::Seed(std::uint64_t(engine::ParseIntArg(args[1])));
    }

    std::string Describe() const override {
        return "bot merge: " + (drops ? std::to_string(drops) + " drops" : std::string("plays until the game ends"));
    }

    engine::Routine Play() override {
        if (MinigameMenu::isMenuOpen()) co_await Tap(FindUi("MinigameCanvas/StartMenu/Card/Play"));
        co_await engine::Wait::Until([] { return MinigameMenu::GameInputAllowed() && PlayerSuika::instance &&
                                                 PlayerSuika::instance->canMove; });
        for (int done = 0; drops == 0 || done < drops; ++done) {
            co_await engine::Wait::Until([] {
                PlayerSuika* p = PlayerSuika::instance;
                return !p || GameOverPanel::isGameOver() || (MinigameMenu::GameInputAllowed() && p->timer <= 0.f);
            });
            PlayerSuika* p = PlayerSuika::instance;
            if (!p || GameOverPanel::isGameOver()) co_return;
            const float x = ChooseX(*p);
            // Press in the jar, slide to the spot, let go.
            const engine::Vec2 from = ToScreen({p->transform().position().x, 0.f});
            const engine::Vec2 to = ToScreen({x, 0.f});
            engine::InputInjector::TouchDown(kFinger, from);
            co_await engine::Wait::NextFrame();
            engine::InputInjector::TouchMove(kFinger, to);
            co_await engine::Wait::NextFrame();
            engine::InputInjector::TouchUp(kFinger, to);
            co_await engine::Wait::Seconds(0.9f);
        }
    }

private:
    static engine::Vec2 ToScreen(engine::Vec2 world) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vec2 screen = engine::Screen::size();
        if (!cam) return screen * 0.5f;
        const engine::Vec2 c = cam->WorldToCanvas({world.x, world.y, 0.f}, screen);
        return {c.x, screen.y - c.y};
    }

    // The highest creature of the held level; without one, the column whose top is lowest.
    static float ChooseX(const PlayerSuika& p) {
        const MergeCreature* best = nullptr;
        for (const MergeCreature* c : p.creatures)
            if (c->level == p.currentCreature && (!best || c->transform().position().y > best->transform().position().y))
                best = c;
        if (best) return std::clamp(best->transform().position().x, -p.xLimit, p.xLimit);
        float bestX = 0.f, lowest = 1e9f;
        for (int i = 0; i <= 8; ++i) {
            const float x = -p.xLimit + 2.f * p.xLimit * float(i) / 8.f;
            float top = -10.f;
            for (const MergeCreature* c : p.creatures) {
                const engine::Vec3 at = c->transform().position();
                const float r = p.RadiusOf(c->level);
                if (std::fabs(at.x - x) < r + p.RadiusOf(p.currentCreature)) top = std::max(top, at.y + r);
            }
            if (top < lowest) {
                lowest = top;
                bestX = x;
            }
        }
        return bestX;
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("merge", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<MergeBot>(); });

}  // namespace
}  // namespace pofo
