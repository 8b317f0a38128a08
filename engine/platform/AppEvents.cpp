/*
 * Turns platform signals into world hooks, with one function-local static holding the two flags
 * and the quit event. Handle passes focus and pause signals to a setter that compares with the
 * stored flag and calls the world when the value changes. Quit bypasses the flags and depends on
 * whether the event has listeners at that moment.
 */
#include "engine/platform/AppEvents.h"

#include "engine/core/World.h"

namespace engine {
namespace {

struct AppEventsState {
    bool paused = false;
    bool focused = true;
    Event<> quit;
};

AppEventsState& TheAppEvents() {
    static AppEventsState s;
    return s;
}

void SetPaused(bool paused) {
    if (TheAppEvents().paused == paused) return;
    // Stored before the hook runs, so code called from it already reads the new value.
    TheAppEvents().paused = paused;
    World::SendApplicationPause(paused);
}

void SetFocused(bool focused) {
    if (TheAppEvents().focused == focused) return;
    TheAppEvents().focused = focused;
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
            if (TheAppEvents().quit.Count() > 0) TheAppEvents().quit.Invoke();
            else World::SendApplicationQuit();
            break;
    }
}

Event<>& AppEvents::onQuitRequested() { return TheAppEvents().quit; }
bool AppEvents::paused() { return TheAppEvents().paused; }
bool AppEvents::focused() { return TheAppEvents().focused; }

// Puts the flags back directly, so the world gets no resume or focus call.
void AppEvents::Reset() {
    TheAppEvents().paused = false;
    TheAppEvents().focused = true;
    TheAppEvents().quit.RemoveAllListeners();
}

}  // namespace engine
