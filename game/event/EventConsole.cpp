// Console commands of the event: its state, the bridge's safe path, and shortcuts for
// scripts (the house card, deciding the current challenge).
#include "engine/automation/Console.h"
#include "engine/core/SceneManager.h"
#include "game/event/EventRules.h"
#include "game/event/EventScene.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SquidGameCardButton.h"
#include "game/event/SquidGameEvent.h"
#include "game/event/SquidGameMinigameManager.h"

namespace pofo {

using engine::Console;
using engine::ConsoleError;

namespace {

// Turns a missing event into a ConsoleError instead of a null dereference, so state, path and stop
// fail with a readable message in any other scene.
SquidGameEvent& Event() {
    SquidGameEvent* e = SquidGameEvent::instance();
    if (!e) throw ConsoleError("not in the event (scene " + std::string(kEventSceneName) + ")");
    return *e;
}

// No argument means the same as state. A stop without exactly one argument, win or lose, drops
// through to the usage error at the end.
std::string Run(const Console::Args& a) {
    if (a.empty() || a[0] == "state") return Event().Describe();
    if (a[0] == "path") {
        SGGlassBridge* bridge = Event().bridge;
        // The path stays empty until it has been drawn, so an empty one is reported rather than
        // printed as a blank line.
        if (!bridge || bridge->randPath.empty()) throw ConsoleError("no bridge built");
        return event::PathText(bridge->randPath);
    }
    if (a[0] == "card") {
        SquidGameCardButton::OnClick();
        return "card";
    }
    // Does not go through Event(), so a script can use it from any scene to get into the event.
    if (a[0] == "start") {
        engine::SceneManager::LoadScene(kEventSceneName);
        return "loading";
    }
    if (a[0] == "stop" && a.size() == 2 && (a[1] == "win" || a[1] == "lose")) {
        const ChallengeRig* rig = Event().Current();
        if (!rig || !rig->manager) throw ConsoleError("no challenge on screen");
        // StopGame's result tells the script whether this call settled the challenge or came after
        // it was settled.
        return rig->manager->StopGame(a[1] == "win") ? "decided" : "already decided";
    }
    throw ConsoleError("usage: event [state] | path | card | start | stop win|lose");
}

}  // namespace

void RegisterEventBots();

void RegisterEventConsoleCommands() {
    RegisterEventBots();
    Console::Register("event", "[state] | path | card | start | stop win|lose", Run);
}

}  // namespace pofo
