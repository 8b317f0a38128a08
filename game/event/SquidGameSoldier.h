#pragma once
// A guard of the red-light field: idle, aiming (with its sound), or shooting (muzzle flash
// and shot), as the loss presentation asks.
#include "engine/core/Component.h"
#include "engine/render/Drawing.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

class SquidGameSoldier : public engine::Component {
public:
    struct PitchRange {
        float min, max;
    };
    // Each aim and shot sounds a little different; the shot stays nearer its recorded pitch.
    static constexpr PitchRange kAimPitch{0.9f, 1.1f}, kShotPitch{0.95f, 1.05f};

    engine::SpriteRenderer* body = nullptr;
    const engine::Drawing* idleDrawing = nullptr;
    const engine::Drawing* aimDrawing = nullptr;
    engine::GameObject* muzzleFlash = nullptr;
    bool isAiming = false, isShooting = false;

    void Idle();
    void Aim();
    void Shoot();

private:
    void Show(const engine::Drawing* d);
    engine::Routine SoundAfter(const char* name, PitchRange pitch, float delay);
};

}  // namespace pofo
