#include "engine/platform/AppEvents.h"

#include "engine/core/World.h"

namespace engine {
namespace {

struct State {
    bool paused = false;
    bool focused = true;
    Event<> quit;
};

State& S() {
    static State s;
    return s;
}

void SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    World::SendApplicationPause(paused);
}

void SetFocused(bool focused) {
    if (S().focused == focused) return;
    S().focused = focused;
    World::SendApplicationFocus(focused);
}

}  // namespace

void AppEvents::Handle(AppSignal signal) {
    switch (signal) {
        case AppSignal::FocusGained: SetFocused(true); break;
        case AppSignal::FocusLost: SetFocused(false); break;
        case AppSignal::Hidden:
        case AppSignal::EnterBackground: SetPaused(true); break;
        case AppSignal::Shown:
        case AppSignal::EnterForeground: SetPaused(false); break;
        case AppSignal::Quit:
            if (S().quit.Count() > 0) S().quit.Invoke();
            else World::SendApplicationQuit();
            break;
    }
}

Event<>& AppEvents::onQuitRequested() { return S().quit; }
bool AppEvents::paused() { return S().paused; }
bool AppEvents::focused() { return S().focused; }

void AppEvents::Reset() {
    S().paused = false;
    S().focused = true;
    S().quit.RemoveAllListeners();
}

}  // namespace engine
