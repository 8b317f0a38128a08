#pragma once
// Haptic pulses. A desktop has no motor, so a pulse is a log line (and a hook call for tests);
// nothing happens while haptics are switched off.
#include <functional>

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
public:
    static bool enabled();
    static void SetEnabled(bool on);
    static void Play(HapticImpact impact);
    static void SetHook(std::function<void(HapticImpact)> hook);
    // Pulses played since start (while enabled).
    static int playCount();
};

}  // namespace engine
