// Makes pizzas like a quick cook: for each order it pours the right sauce until the layer is
// full, then drags the cheese and each topping onto the dough, following it along the belt.
//   bot pizza [PIZZAS=0 (endless)]
#include <algorithm>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Inject.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/pizza/DPDragger.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPSpawner.h"

namespace pofo {
namespace {

using engine::Vec2;
// One touch id for the down, move and up calls, so that they belong to the same finger.
constexpr int kFinger = 7;
constexpr int kSlideFrames = 8;

// Plays by injecting touches, not by changing the pizza: Play reads the order, and Drag carries
// one source at a time to the dough.
class PizzaBot : public MinigameBot {
public:
    int pizzas = 0;

    void Configure(const Args& args) override {
        if (args.size() > 1) throw engine::ConsoleError("usage: bot pizza [PIZZAS]");
        if (!args.empty()) pizzas = engine::ParseIntArg(args[0]);
        if (pizzas < 0) throw engine::ConsoleError("bot pizza: PIZZAS must not be negative");
    }

    std::string Describe() const override { return "bot pizza: makes each order on the belt"; }

    // Loops once per pizza. The count rises only if input is still allowed when the pizza has
    // gone, so a run cut short ends without the log line.
    engine::Routine Play() override {
        for (int made = 0; pizzas == 0 || made < pizzas;) {
            // A pizza is taken up once its dough is past x 200 and the game takes input. The null
            // checks come first, as there may be no pizza on the belt yet.
            auto fresh = [] {
                return DPPizza::instance && DPPizza::instance->pizzaDough && MinigameMenu::GameInputAllowed() &&
                       DPPizza::instance->pizzaDough->worldCenter().x > 200.f;
            };
            co_await engine::Wait::Until(fresh);
            DPPizza* pizza = DPPizza::instance;
            // Copied, since the drags below wait many frames and the pizza may be gone before the
            // last of them.
            const DPPizzaRecipe order = pizza->order;
            if (order.sauce != DPPizzaSauce::None)
                co_await Drag(order.sauce == DPPizzaSauce::Tomato ? PizzaSource::Ketchup : PizzaSource::Ranch, true);
            if (order.cheese) co_await Drag(PizzaSource::Cheese, false);
            for (int i = 0; i < order.pepperonis; ++i) co_await Drag(PizzaSource::Pepperoni, false);
            for (int i = 0; i < order.meatballs; ++i) co_await Drag(PizzaSource::Meatballs, false);
            for (int i = 0; i < order.peppers; ++i) co_await Drag(PizzaSource::Peppers, false);
            // Compares pointers only, so both an empty belt and a new pizza count as gone and the
            // old one isn't read.
            auto gone = [pizza] { return DPPizza::instance != pizza; };
            co_await engine::Wait::Until(gone);
            if (!MinigameMenu::GameInputAllowed()) co_return;
            ++made;
        }
        engine::Log::Info("Pizza bot: made " + std::to_string(pizzas) + " pizzas, clock " +
                          engine::FormatFixed(engine::Time::timeScale(), 2));
    }

private:
    // Turns an offset from the dough's centre into its position right now; asked again each frame
    // because the dough moves. With no pizza the offset itself comes back.
    static Vec2 Dough(Vec2 spot) {
        DPPizza* p = DPPizza::instance;
        if (!p || !p->pizzaDough) return spot;
        const Vec2 c = p->pizzaDough->worldCenter();
        return {c.x + spot.x, c.y + spot.y};
    }

    // From the source to a spot on the dough; a sauce is held there until its layer is full.
    engine::Routine Drag(PizzaSource source, bool pour) {
        DPDragger* dragger = DPDragger::instance;
        if (!dragger || !dragger->sources[size_t(source)] || !DPPizza::instance) co_return;
        const Vec2 from = dragger->sources[size_t(source)]->worldCenter();
        // Sauce aims at the centre. Cheese and toppings land up to 90 off on each axis, so at most
        // about 127 from the centre, inside the dough's half width of 200.
        const Vec2 spot = pour ? Vec2{0, 0} : Vec2{engine::Random::Range(-90.f, 90.f), engine::Random::Range(-90.f, 90.f)};
        engine::InputInjector::TouchDownCanvas(kFinger, from);
        for (int i = 1; i <= kSlideFrames; ++i) {
            co_await engine::Wait::NextFrame();
            // At frame 4 the finger is halfway; at frame 8 t is 1 and it is on the dough, wherever
            // that has moved meanwhile.
            const float t = float(i) / float(kSlideFrames);
            const Vec2 to = Dough(spot);
            engine::InputInjector::TouchMoveCanvas(kFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        if (pour) {
            // Pouring ends when the layer is full, but also when the pizza goes or input is shut
            // off, as the loop might otherwise never end.
            auto full = [] { return !DPPizza::instance || DPPizza::instance->sauceScale >= 1.f || !MinigameMenu::GameInputAllowed(); };
            while (!full()) {
                co_await engine::Wait::NextFrame();
                engine::InputInjector::TouchMoveCanvas(kFinger, Dough(spot));
            }
        }
        co_await engine::Wait::NextFrame();
        engine::InputInjector::TouchUpCanvas(kFinger, Dough(spot));
        co_await engine::Wait::NextFrame();
        co_await engine::Wait::NextFrame();
    }
};

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("pizza", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<PizzaBot>(); });

}  // namespace
}  // namespace pofo
