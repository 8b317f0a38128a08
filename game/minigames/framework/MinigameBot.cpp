/*
 * Plays minigames by injecting touches and arrow keys. A global table maps bot names to factories;
 * starting a bot creates an object in the scene, lets the factory attach the component, passes it
 * the arguments, and the component's Start then runs Play as a routine. The helpers for taps,
 * swipes and held arrows share one finger number, so two touch gestures must not overlap.
 */
#include "game/minigames/framework/MinigameBot.h"

#include <algorithm>
#include <map>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/ui/UiAutomation.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {
namespace {
constexpr int kBotFinger = 7;

// Created on first use and never destroyed, so bots can register from static initializers in any
// order.
std::map<std::string, MinigameBots::Factory>& Factories() {
    static auto& factories = *new std::map<std::string, MinigameBots::Factory>;
    return factories;
}
}  // namespace

void MinigameBot::Start() { engine::StartRoutine(this, Play()); }

engine::GameObject* MinigameBot::FindUi(const std::string& path) { return engine::GameObject::Find(path); }

bool MinigameBot::Press(engine::GameObject& target) {
    auto center = engine::ui::UiAutomation::ScreenCenter(target);
    if (!center || !target.activeInHierarchy()) return false;
    engine::InputInjector::TouchDown(kBotFinger, *center);
    return true;
}

engine::Routine MinigameBot::Tap(engine::GameObject* target) {
    if (!target) co_return;
    auto center = engine::ui::UiAutomation::ScreenCenter(*target);
    if (!center || !target->activeInHierarchy()) co_return;
    engine::InputInjector::TouchDown(kBotFinger, *center);
    // Down and up are sent in different frames. The target is not touched after this wait, so a
    // press that destroys it does no harm, and the finger lifts where it went down.
    co_await engine::Wait::NextFrame();
    engine::InputInjector::TouchUp(kBotFinger, *center);
    co_await engine::Wait::NextFrame();
}

engine::Routine MinigameBot::Swipe(float fromX, float fromY, float toX, float toY, float seconds) {
    engine::InputInjector::TouchDown(kBotFinger, {fromX, fromY});
    // Counts frames as if at 60 per second: 0.5 seconds makes 30 moves, which last longer at a
    // lower frame rate. At least two moves are sent, even for zero seconds.
    const int frames = std::max(2, int(seconds * 60.f));
    for (int i = 1; i <= frames; ++i) {
        co_await engine::Wait::NextFrame();
        const float t = float(i) / float(frames);
        engine::InputInjector::TouchMove(kBotFinger, {fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
    }
    engine::InputInjector::TouchUp(kBotFinger, {toX, toY});
    co_await engine::Wait::NextFrame();
}

int MinigameBot::CountArg(const Args& args, const std::string& name, const std::string& what) {
    if (args.size() > 1) throw engine::ConsoleError("usage: bot " + name + " [" + what + "]");
    const int count = args.empty() ? 0 : engine::ParseIntArg(args[0]);
    if (count < 0) throw engine::ConsoleError("bot " + name + ": " + what + " must be 0 or more");
    return count;
}

bool MinigameBot::ScoreReached(int points) {
    return points > 0 && GameplayStats::instance && GameplayStats::instance->score >= points;
}

void MinigameBot::HoldArrow(int& held, int want) {
    if (want == held) return;
    // The old key is released before the new one is pressed, so going from -1 to +1 never holds
    // both.
    if (held < 0) engine::InputInjector::ReleaseKey("left");
    if (held > 0) engine::InputInjector::ReleaseKey("right");
    if (want < 0) engine::InputInjector::PressKey("left");
    if (want > 0) engine::InputInjector::PressKey("right");
    held = want;
}

engine::Routine ArrowKeyBot::Play() {
    int held = 0;
    for (;;) {
        co_await engine::Wait::NextFrame();
        // Wanting 0 also releases a held arrow, so no key stays down through a pause, a menu or
        // the end of the run.
        HoldArrow(held, MinigameMenu::GameInputAllowed() && !ScoreReached(points) ? Steer() : 0);
    }
}

bool MinigameBots::Add(const std::string& name, Factory factory) {
    // A name already in use keeps its first factory, and the result is false.
    return Factories().emplace(name, std::move(factory)).second;
}

std::vector<std::string> MinigameBots::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

std::string MinigameBots::Start(const std::string& name, const MinigameBot::Args& args) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        std::string known;
        for (auto& n : Names()) known += (known.empty() ? "" : ", ") + n;
        throw engine::ConsoleError("unknown bot '" + name + "' (bots: " + (known.empty() ? "none" : known) + ")");
    }
    engine::GameObject& holder = engine::GameObject::Create("Bot");
    MinigameBot& bot = it->second(holder);
    // If the arguments are rejected, the new object is destroyed before the error goes on to the
    // console, so no unconfigured bot stays in the scene.
    try {
        bot.Configure(args);
    } catch (...) {
        engine::GameObject::Destroy(&holder);
        throw;
    }
    return bot.Describe();
}

}  // namespace pofo
