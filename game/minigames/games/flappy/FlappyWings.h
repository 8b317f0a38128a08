#pragma once
// Pofo's wings in Flappy Pofo: a slow glide beat, a quick hard beat right after each flap.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace pofo {

class FlappyController;

class FlappyWings : public engine::Component {
public:
    FlappyController* bird = nullptr;
    engine::Transform* left = nullptr;
    engine::Transform* right = nullptr;
    void Update() override;

private:
    float phase_ = 0;
};

}  // namespace pofo
