/*
 * Moves the body each frame, by hops while running and by a slow vertical stretch while idle, and
 * hands the walk phase to the body's material.
 */
#include "game/companions/PetAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/companions/CompanionArt.h"

namespace pofo {

void PetAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    clock_ += dt;
    float y = 0.f, sy = 1.f;
    if (isRunning) {
        // The phase wraps within 0..1: at 0.45 seconds a cycle, a 0.045 second frame adds 0.1.
        phase_ = std::fmod(phase_ + dt / stepSeconds, 1.f);
        // Two hops per cycle, one per pair of legs.
        y = std::fabs(std::sin(phase_ * 6.2831853f)) * 0.12f;
    } else {
        phase_ = 0.f;
        sy = 1.f + 0.025f * std::sin(clock_ * 2.6f);
    }
    if (bodyRend) bodyRend->material.SetFloat(art::kPetWalk, phase_);
    if (body) {
        body->SetLocalPosition({0, y, 0});
        body->SetLocalScale({1, sy, 1});
    }
}

}  // namespace pofo
