#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    bool enabled = true;
    int count = 0;
    std::function<void(HapticImpact)> hook;
};

State& S() {
    static State s;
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

bool Haptics::enabled() { return S().enabled; }
void Haptics::SetEnabled(bool on) { S().enabled = on; }
int Haptics::playCount() { return S().count; }
void Haptics::SetHook(std::function<void(HapticImpact)> hook) { S().hook = std::move(hook); }

void Haptics::Play(HapticImpact impact) {
    if (!S().enabled) return;
    ++S().count;
    Log::Info(std::string("Haptics: ") + Name(impact) + " impact");
    if (S().hook) S().hook(impact);
}

}  // namespace engine
