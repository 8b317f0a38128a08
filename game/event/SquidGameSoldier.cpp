/*
 * Idle, Aim and Shoot each set both flags, the muzzle flash and the drawing, so they can follow
 * one another in any order. Aim and Shoot also start SoundAfter, whose short random delay keeps
 * guards ordered on the same frame from sounding as one.
 */
#include "game/event/SquidGameSoldier.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

// The empty deleter means the renderer's shared pointer does not own the drawing, which must
// therefore outlive its use.
void SquidGameSoldier::Show(const engine::Drawing* d) {
    if (body && d) body->drawing = std::shared_ptr<const engine::Drawing>(d, [](const engine::Drawing*) {});
}

void SquidGameSoldier::Idle() {
    isAiming = isShooting = false;
    if (muzzleFlash) muzzleFlash->SetActive(false);
    Show(idleDrawing);
}

void SquidGameSoldier::Aim() {
    isAiming = true;
    isShooting = false;
    if (muzzleFlash) muzzleFlash->SetActive(false);
    Show(aimDrawing);
    engine::StartRoutine(this, SoundAfter("guardAim", kAimPitch, engine::Random::Range(0.001f, 0.1f)));
}

void SquidGameSoldier::Shoot() {
    isAiming = isShooting = true;
    if (muzzleFlash) muzzleFlash->SetActive(true);
    Show(aimDrawing);
    engine::StartRoutine(this, SoundAfter("gunShot", kShotPitch, engine::Random::Range(0.001f, 0.1f)));
}

engine::Routine SquidGameSoldier::SoundAfter(const char* name, PitchRange pitch, float delay) {
    co_await engine::Wait::Seconds(delay);
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name, pitch.min, pitch.max);
}

}  // namespace pofo
