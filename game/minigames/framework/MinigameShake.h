#pragma once
// The camera shakes the minigames use, on the scene's main camera. Interface games shake
// their play field with it: a UiShakeFollower moves its rectangle by the camera's shake.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pofo {

class MinigameShake {
public:
    static void Explosion();
    static void Light();
};

class UiShakeFollower : public engine::Component {
public:
    float canvasUnitsPerWorldUnit = 90.f;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec2 rest_{};
};

}  // namespace pofo
