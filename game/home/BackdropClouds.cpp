/*
 * Moves each cloud sideways by its speed and sets its height from a sine of the shared time,
 * offset by the cloud's phase.
 */
#include "game/home/BackdropClouds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace pofo {

void BackdropClouds::Step(float dt) {
    time_ += dt;
    const float span = maxX - minX;
    if (span <= 0.f) return;
    for (Cloud& c : clouds) {
        if (!c.transform) continue;
        engine::Vec3 p = c.transform->position();
        float x = p.x + c.speed * dt;
        // Taking off the span keeps the overshoot: with -40 to 60, x = 60.5 becomes -39.5. Only
        // one span is corrected per step.
        if (x > maxX) x -= span;
        if (x < minX) x += span;
        c.transform->SetPosition({x, c.baseY + bob * std::sin(time_ * 0.8f + c.phase), p.z});
    }
}

void BackdropClouds::Update() { Step(engine::Time::deltaTime()); }

}  // namespace pofo
