#pragma once
// Particle bursts the arcade games share: the point burst where a pickup was taken, and
// pooled effects (explosions, puffs) that return to their pool when they have played.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class ParticleSystem;
}

namespace pofo {

class PointParticles : public engine::Component {
public:
    static inline PointParticles* instance = nullptr;
    engine::ParticleSystem* burst = nullptr;  // the one on this object when unset
    void PlayParticles(engine::Vec3 position);
    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class PoolableParticle : public PoolableObject {
public:
    engine::ParticleSystem* pSystem = nullptr;
    // Restarts the effect and goes back to its pool after `lifetime` seconds.
    void Play(float lifetime);
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine ReturnAfter(float lifetime);
    engine::RoutineId timer_;
};

}  // namespace pofo
