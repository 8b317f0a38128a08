#pragma once
// The clouds over the map's backdrop: each drifts sideways at its own speed and, past one
// end of the span, comes back in at the other, bobbing a little as it goes. Only transforms
// move; the pictures are drawn once.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace pofo {

class BackdropClouds : public engine::Component {
public:
    struct Cloud {
        engine::Transform* transform = nullptr;
        float speed = 0.5f;  // world units a second, signed
        float baseY = 0.f;
        float phase = 0.f;
    };
    std::vector<Cloud> clouds;
    float minX = -40.f, maxX = 60.f;  // the span they wrap in (world x)
    float bob = 0.15f;                // world units up and down

    // One step of `dt` seconds (Update calls it with the frame time).
    void Step(float dt);
    void Update() override;

private:
    float time_ = 0.f;
};

}  // namespace pofo
