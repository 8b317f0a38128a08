/*
 * Never stops the particle system: switching off just sets the rate to zero, and Play is called
 * when switching on finds it not playing.
 */
#include "game/home/ShowerParticles.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace pofo {

void ShowerParticles::Awake() {
    if (!particles) particles = gameObject().GetComponent<engine::ParticleSystem>();
    if (particles) particles->emission.rateOverTime = 0.f;
}

void ShowerParticles::SetEmmision(bool on) {
    if (!particles) return;
    particles->emission.rateOverTime = on ? kRate : 0.f;
    if (on && !particles->isPlaying()) particles->Play();
}

}  // namespace pofo
