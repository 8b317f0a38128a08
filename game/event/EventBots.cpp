// Players for the event's challenges, acting only through the input queue: they read the
// doll, the bridge and the door from the scene and touch the screen as a person would.
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "game/event/EventRules.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SGMingleManager.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameEvent.h"
#include "game/event/SquidGameLightPlayer.h"
#include "game/event/SquidGameMinigameManager.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/ui/InstantButton.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

// The bots' own touches share this finger id, so a TouchUp ends the touch that the matching
// TouchDown began.
constexpr int kFinger = 8;

SquidGameEvent* Hub() { return SquidGameEvent::instance(); }

// False as well when the hub, its current rig or the manager is missing, so the bots' loops end
// when the challenge goes away.
bool Playing() {
    const ChallengeRig* rig = Hub() ? Hub()->Current() : nullptr;
    return rig && rig->manager && rig->manager->state() == ChallengeState::Playing;
}

class EventBot : public MinigameBot {
protected:
    // Presses "OK" on the how-to notice once it shows, then waits for the play to start.
    engine::Routine PassHowTo() {
        // Looks everything up again on each pass, because the rig and the notice can appear or
        // change between frames. It returns only once the state is Playing; until then the bot
        // keeps waiting. The button is tapped only in the HowTo state, so a notice shown in
        // another state is left alone.
        for (;;) {
            const ChallengeRig* rig = Hub() ? Hub()->Current() : nullptr;
            if (rig && rig->manager && rig->manager->state() == ChallengeState::Playing) co_return;
            PopUpManager* popUps = PopUpManager::instance();
            if (rig && rig->manager && rig->manager->state() == ChallengeState::HowTo && popUps && popUps->visible() &&
                popUps->button)
                co_await Tap(&popUps->button->gameObject());
            // Gives the frame back on each pass; without it the loop would spin forever while
            // there is nothing to tap.
            co_await engine::Wait::NextFrame();
        }
    }
    static int IntArg(const Args& a, std::size_t i, int def) { return a.size() > i ? engine::ParseIntArg(a[i]) : def; }
};

// Holds under green, lets go under red; "reckless" never lets go.
class RedLightBot : public EventBot {
public:
    void Configure(const Args& a) override {
        // Thrown before reckless_ is touched, so a bad argument leaves the earlier setting.
        if (!a.empty() && a[0] != "safe" && a[0] != "reckless") throw engine::ConsoleError("usage: bot redlight [safe|reckless]");
        reckless_ = !a.empty() && a[0] == "reckless";
    }
    std::string Describe() const override { return reckless_ ? "redlight bot: reckless" : "redlight bot: safe"; }
    engine::Routine Play() override {
        co_await PassHowTo();
        const engine::Vec2 at{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.4f};
        bool down = false;
        // The doll is tested again after each wait, since the scene may have changed in between.
        while (Playing() && Hub()->doll) {
            const bool go = reckless_ || !Hub()->doll->red();
            // Touches are sent only when the wish changes. With the finger down and the doll
            // turning red, go is false and down is true, so one TouchUp goes out; on the next red
            // frame both are false and nothing is sent.
            if (go && !down) engine::InputInjector::TouchDown(kFinger, at);
            if (!go && down) engine::InputInjector::TouchUp(kFinger, at);
            down = go;
            co_await engine::Wait::NextFrame();
        }
        // Play can end while the finger is held; the touch must be released or it would stay down
        // after the bot stops.
        if (down) engine::InputInjector::TouchUp(kFinger, at);
    }

private:
    bool reckless_ = false;
};

// Taps along the safe path; "wrong N" first takes the wrong side N times.
class BridgeBot : public EventBot {
public:
    void Configure(const Args& a) override {
        if (!a.empty() && a[0] != "wrong") throw engine::ConsoleError("usage: bot bridge [wrong N]");
        // No argument gives 0, "wrong" alone gives 1 and "wrong 3" gives 3.
        wrong_ = a.empty() ? 0 : IntArg(a, 1, 1);
    }
    std::string Describe() const override { return "bridge bot: " + std::to_string(wrong_) + " wrong"; }
    engine::Routine Play() override {
        co_await PassHowTo();
        while (Playing() && Hub()->bridge) {
            SGGlassBridge* b = Hub()->bridge;
            // Waits until the game has started and no jump is running, so the path index is read
            // only while the player stands still.
            if (b->isPlayerJumping || !b->gameStarted) {
                co_await engine::Wait::NextFrame();
                continue;
            }
            const int step = b->playerCurrentPathIndex + 1;
            // Past the last step there is nothing to tap, and randPath must not be read at that
            // index.
            if (step >= b->steps()) co_return;
            event::BridgeSide side = b->randPath[std::size_t(step)];
            // Each wrong tap uses up one count: "wrong 2" flips the first two choices and then
            // follows the path. The count is the member itself, so Describe reports what is left.
            if (wrong_ > 0) {
                --wrong_;
                side = side == event::BridgeSide::Left ? event::BridgeSide::Right : event::BridgeSide::Left;
            }
            const float w = float(engine::Screen::width());
            // The middle of the chosen half: on a screen 1000 wide, x is 250 for left and 750 for
            // right.
            const engine::Vec2 at{side == event::BridgeSide::Left ? w * 0.25f : w * 0.75f, float(engine::Screen::height()) * 0.5f};
            engine::InputInjector::TouchDown(kFinger, at);
            // Keeps press and release in different frames, so the touch lasts across a frame.
            co_await engine::Wait::NextFrame();
            engine::InputInjector::TouchUp(kFinger, at);
            // Leaves a short gap before isPlayerJumping is read again for the next tap.
            co_await engine::Wait::Seconds(0.1f);
        }
    }

private:
    int wrong_ = 0;
};

// Presses the gather button as many times as asked, plus an offset (negative: too few).
class MingleBot : public EventBot {
public:
    void Configure(const Args& a) override { offset_ = IntArg(a, 0, 0); }
    std::string Describe() const override { return "mingle bot: offset " + std::to_string(offset_); }
    engine::Routine Play() override {
        co_await PassHowTo();
        int handled = 0;
        while (Playing() && Hub()->mingle) {
            SGMingleManager* m = Hub()->mingle;
            // timesOpened tells one opening from the next: while the same door stays open it
            // equals handled, so the bot does not press again.
            if (m->openDoor >= 0 && m->timesOpened > handled && Hub()->gatherButton) {
                // Recorded before the taps, which wait; the count belongs to the opening that was
                // seen here.
                handled = m->timesOpened;
                // A door asking for 3 with offset -1 gets 2 presses; a result of zero or less
                // gives none.
                const int presses = m->randomQuantForDoor + offset_;
                for (int i = 0; i < presses; ++i) co_await Tap(&Hub()->gatherButton->gameObject());
            }
            co_await engine::Wait::NextFrame();
        }
    }

private:
    int offset_ = 0;
};

}  // namespace

// Called with the console commands: a static registration would be dropped from the
// static library.
void RegisterEventBots() {
    // These names are what the usage texts show after "bot"; each factory adds its bot as a
    // component to the object it is given.
    MinigameBots::Add("redlight", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<RedLightBot>(); });
    MinigameBots::Add("bridge", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<BridgeBot>(); });
    MinigameBots::Add("mingle", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<MingleBot>(); });
}

}  // namespace pofo
