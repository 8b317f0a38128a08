/*
 * Animates a resting figure in two independent ways: Update scales the transform along a sine
 * wave, while a routine started in OnEnable writes the eye inputs on random timers.
 */
#include "game/ui/PofoIdle.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "game/art/PofoArt.h"

namespace pofo {

void PofoIdle::OnEnable() { engine::StartRoutine(this, Blinking()); }

void PofoIdle::Update() {
    phase_ += engine::Time::deltaTime() * breathSpeed;
    float squash = 1.f + breathDepth * std::sin(phase_);
    // Width is the inverse of height, which keeps the area constant: at depth 0.05 the peak is
    // 1.05 high and 0.952 wide. A depth of 1 or more could bring squash to zero.
    transform().SetLocalScale({1.f / squash, squash, 1.f});
}

void PofoIdle::SetEyes(float open) {
    if (eyes) eyes->SetFloat(art::kEyeOpen, open);
}

engine::Routine PofoIdle::Blinking() {
    using engine::Wait::Seconds;
    while (true) {
        co_await Seconds(engine::Random::Range(2.2f, 4.8f));
        // Half, shut, half, open: four steps of 0.05 s, ending with the eyes open.
        for (float open : {0.5f, 0.f, 0.5f, 1.f}) {
            SetEyes(open);
            co_await Seconds(0.05f);
        }
        // Now and then a glance to one side and back.
        if (eyes && engine::Random::value() < 0.35f) {
            float x = engine::Random::value() < 0.5f ? -0.6f : 0.6f;
            eyes->SetVector(art::kLook, {x, 0.1f, 0, 0});
            co_await Seconds(engine::Random::Range(0.8f, 1.6f));
            eyes->SetVector(art::kLook, {0, 0, 0, 0});
        }
    }
}

}  // namespace pofo
