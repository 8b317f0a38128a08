#pragma once
// Pofo asleep while the bedroom is dark: eyes shut, "zzz" rising, and energy coming back at
// 0.25 per second of game clock (a full bar in 4 s).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

class PlayerSleeping : public engine::Component {
public:
    static inline PlayerSleeping* instance = nullptr;
    static constexpr float kEnergyPerSecond = 0.25f;

    // Every shape's eyes layer, and the "zzz": held by references that die with them, as the
    // light switches on again while the scene is torn down.
    std::vector<engine::Ref<engine::SpriteRenderer>> eyes;
    engine::Ref<engine::ParticleSystem> zzz;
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
