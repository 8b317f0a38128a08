#pragma once
// The shower's drops: 4 a second while the shower is held, none otherwise (none at first).
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace pofo {

class ShowerParticles : public engine::Component {
public:
    static constexpr float kRate = 4.f;
    engine::ParticleSystem* particles = nullptr;  // its own object's when unset

    void SetEmmision(bool on);
    void Awake() override;
};

}  // namespace pofo
