#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace pofo {

// Ill health on the body: "_HealthyLevel" = health, each frame.
class PlayerHealth : public engine::Component {
public:
    static inline PlayerHealth* instance = nullptr;
    std::vector<engine::Material*> rend;
    float healthyLevel = 1.f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace pofo
