#pragma once
// Follows the vehicle from the side, looking ahead, easing up and down with the hills.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pofo {

class DriveCamera : public engine::Component {
public:
    engine::Transform* target = nullptr;
    engine::Vec2 offset{5.f, 1.5f};
    float lerpSpeed = 4.f;

    void Snap();
    void LateUpdate() override;
};

}  // namespace pofo
