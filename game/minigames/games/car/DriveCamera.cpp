#include "game/minigames/games/car/DriveCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace pofo {

void DriveCamera::Snap() {
    if (!target) return;
    const engine::Vec3 t = target->position();
    transform().SetPosition({t.x + offset.x, t.y + offset.y, transform().position().z});
}

void DriveCamera::LateUpdate() {
    if (!target) return;
    const engine::Vec3 t = target->position(), p = transform().position();
    const float k = std::clamp(lerpSpeed * engine::Time::unscaledDeltaTime(), 0.f, 1.f);
    // x keeps up at once so the vehicle never slides off the screen on nitro; y eases.
    transform().SetPosition({t.x + offset.x, p.y + (t.y + offset.y - p.y) * k, p.z});
}

}  // namespace pofo
