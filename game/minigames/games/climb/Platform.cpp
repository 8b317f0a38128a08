#include "game/minigames/games/climb/Platform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/games/climb/DoodleJumpController.h"

namespace pofo {

void Platform::Awake() {
    if (!trigger) trigger = gameObject().GetComponent<engine::Collider2D>();
}

void Platform::SetType(PlatformType type) {
    platformType = type;
    if (green) green->SetEnabled(type == PlatformType::Green);
    if (blue) blue->SetEnabled(type == PlatformType::Blue);
}

float Platform::top() const { return transform().position().y + 0.12f; }

void Platform::OnEnable() {
    hasGivenPoint = false;
    hasActivated = false;
    if (trigger) trigger->SetEnabled(false);
    if (randomType) SetType(engine::Random::value() < 0.9f ? PlatformType::Green : PlatformType::Blue);
    phase_ = engine::Random::Range(0.f, 6.2831853f);
}

void Platform::Update() {
    DoodleJumpController* player = DoodleJumpController::instance;
    // Switched on once, when the player's feet are above it with a 0.5 margin: it can jump up
    // through the platform and land on it from above.
    if (!hasActivated && player && player->Feet() > top() + 0.5f) {
        hasActivated = true;
        if (trigger) trigger->SetEnabled(true);
    }
    if (platformType == PlatformType::Blue) {
        phase_ += blueSpeed * engine::Time::deltaTime();
        engine::Vec3 p = transform().position();
        p.x = (player ? player->viewCenterX : 0.f) + blueRange * std::sin(phase_);
        transform().SetPosition(p);
    }
}

void Platform::Touch(engine::Collider2D& other) {
    DoodleJumpController* player = DoodleJumpController::instance;
    if (!player || &other.gameObject() != &player->gameObject()) return;
    // Only a fall onto its top bounces: the feet were above it a step ago (the touch is seen
    // after the step, so one step's fall is allowed for). Passing up through it does nothing.
    const float vy = player->VerticalSpeed();
    const float slack = -vy * engine::Time::fixedDeltaTime() * 1.5f + 0.05f;
    if (vy > 0 || player->FeetBeforeStep() < top() - slack) return;
    player->Bounce(*this);
}

}  // namespace pofo
