/*
 * Plays particle effects in two ways: one shared burst that is moved to where it is needed, and
 * pooled effects that run a timer and despawn themselves when it ends.
 */
#include "game/minigames/framework/blocks/PointParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace pofo {

void PointParticles::Awake() {
    instance = this;
    if (!burst) burst = gameObject().GetComponent<engine::ParticleSystem>();
}

void PointParticles::PlayParticles(engine::Vec3 position) {
    transform().SetPosition(position);
    if (burst) burst->Play();
}

void PoolableParticle::Awake() {
    if (!pSystem) pSystem = gameObject().GetComponent<engine::ParticleSystem>();
    if (!pSystem) engine::Log::Error("PoolableParticle requires a ParticleSystem component.");
}

void PoolableParticle::Play(float lifetime) {
    if (!pSystem) return;
    pSystem->Stop(true);
    pSystem->Play();
    // A countdown left from an earlier Play would otherwise end this one too soon.
    engine::StopRoutine(timer_);
    timer_ = engine::StartRoutine(this, ReturnAfter(lifetime));
}

engine::Routine PoolableParticle::ReturnAfter(float lifetime) {
    co_await engine::Wait::Seconds(lifetime);
    Despawn();
}

// Switched off early, the effect drops its countdown, so it can't despawn a later use.
void PoolableParticle::OnDisable() {
    engine::StopRoutine(timer_);
    timer_ = {};
}

}  // namespace pofo
