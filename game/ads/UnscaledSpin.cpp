/*
 * Adds each frame's unscaled turn to the z angle, with fmod keeping it within one turn: from 0,
 * half a second at -240 gives -120.
 */
#include "game/ads/UnscaledSpin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace pofo {

void UnscaledSpin::Update() {
    engine::Vec3 e = transform().localEulerAngles();
    e.z = std::fmod(e.z + degreesPerSecond * float(engine::Time::unscaledDeltaTime()), 360.f);
    transform().SetLocalEulerAngles(e);
}

}  // namespace pofo
