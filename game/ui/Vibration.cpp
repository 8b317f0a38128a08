/*
 * Switches the engine's haptics on and off with the component's life, remembers the first
 * instance, and plays one fixed pulse on request.
 */
#include "game/ui/Vibration.h"

#include "engine/platform/Haptics.h"

namespace pofo {

void Vibration::Awake() {
    if (!instance()) instance_ = this;
    engine::Haptics::SetEnabled(true);
}

void Vibration::OnDisable() { engine::Haptics::SetEnabled(false); }

void Vibration::LightVibrate() { engine::Haptics::Play(engine::HapticImpact::Medium); }

}  // namespace pofo
