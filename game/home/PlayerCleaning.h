#pragma once
// Dirt and soap foam on Pofo's body: each frame the body's layers get "_DirtyLevel"
// (1 - cleanliness) and "_SoapLevel" (the foam).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace pofo {

class PlayerCleaning : public engine::Component {
public:
    static inline PlayerCleaning* instance = nullptr;
    std::vector<engine::Material*> rend;  // the body's materials
    float dirtyLevel = 0.f;
    float soapLevel = 0.f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace pofo
