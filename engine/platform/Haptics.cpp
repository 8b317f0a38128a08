/*
 * Turns a pulse request into a count, a log line and an optional callback, with the switch,
 * counter and hook in one state built on first use.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct HapticsState {
    bool enabled = true;
    int count = 0;
    std::function<void(HapticImpact)> hook;
};

HapticsState& TheHaptics() {
    static HapticsState s;
    return s;
}

const char* Name(HapticImpact i) {
    switch (i) {
        case HapticImpact::Light: return "light";
        case HapticImpact::Medium: return "medium";
        case HapticImpact::Heavy: return "heavy";
    }
    return "?";
}

}  // namespace

bool Haptics::enabled() { return TheHaptics().enabled; }
void Haptics::SetEnabled(bool on) { TheHaptics().enabled = on; }
int Haptics::playCount() { return TheHaptics().count; }
void Haptics::SetHook(std::function<void(HapticImpact)> hook) { TheHaptics().hook = std::move(hook); }

void Haptics::Play(HapticImpact impact) {
    // Tested before anything else, so a pulse while switched off leaves no trace in the counter,
    // the log or the hook.
    if (!TheHaptics().enabled) return;
    ++TheHaptics().count;
    Log::Info(std::string("Haptics: ") + Name(impact) + " impact");
    if (TheHaptics().hook) TheHaptics().hook(impact);
}

}  // namespace engine
