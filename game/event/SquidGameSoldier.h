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
    engine::Routine SoundAfter(const char* name, float delay);
};

}  // namespace pofo
