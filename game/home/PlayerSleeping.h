#pragma once
// Pofo asleep while the bedroom is dark: eyes shut, "zzz" rising, and energy coming back at
// 0.25 per second of game clock (a full bar in 4 s).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace pofo {

class PlayerSleeping : public engine::Component {
public:
    static inline PlayerSleeping* instance = nullptr;
    static constexpr float kEnergyPerSecond = 0.25f;

    std::vector<engine::Material*> eyes;  // every shape's face layer
    engine::ParticleSystem* zzz = nullptr;
    bool isSleeping = false;

    void SleepWake(bool lightsOn);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float zzzRate_ = 1.f;  // the emitter's rate while sleeping, read when created
};

}  // namespace pofo
