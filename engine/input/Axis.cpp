/*
 * Eases a key-driven axis value toward its raw input, or back to zero without input, at rates
 * scaled by elapsed time, and supplies two default axes.
 */
#include "engine/input/Axis.h"

#include "engine/core/Math.h"

namespace engine {

void KeyAxis::Step(float raw, float dt) {
    if (dt <= 0) return;
    if (raw != 0.f) {
        // Going from 0.6 to a raw -1 restarts at 0, without first unwinding the old direction.
        if (snap && value != 0.f && (value > 0.f) != (raw > 0.f)) value = 0.f;
        value = Mathf::MoveTowards(value, raw, sensitivity * dt);
    } else {
        value = Mathf::MoveTowards(value, 0.f, gravity * dt);
    }
}

std::vector<KeyAxis> DefaultAxes() {
    std::vector<KeyAxis> axes(2);
    axes[0].name = "Horizontal";
    axes[0].negative = {"left", "a"};
    axes[0].positive = {"right", "d"};
    axes[1].name = "Vertical";
    axes[1].negative = {"down", "s"};
    axes[1].positive = {"up", "w"};
    return axes;
}

}  // namespace engine
