#pragma once
// The app's life as the platform reports it, turned into the world's application hooks:
// losing and gaining focus → OnApplicationFocus, going to the background (minimized, hidden)
// and back → OnApplicationPause, a close request → onQuitRequested (the app's loop then quits
// in order) or, when nobody listens, OnApplicationQuit at once. Repeats are dropped.
#include "engine/core/Event.h"

namespace engine {

enum class AppSignal { FocusGained, FocusLost, Hidden, Shown, EnterBackground, EnterForeground, Quit };

class AppEvents {
public:
    static void Handle(AppSignal signal);
    static Event<>& onQuitRequested();
    static bool paused();
    static bool focused();
    static void Reset();
};

}  // namespace engine
