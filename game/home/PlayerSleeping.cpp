/*
 * Ties sleep to the bedroom light. SleepWake makes the one-off changes to the flag, the particles
 * and the eyes. Update and LateUpdate then act only while isSleeping holds, the first adding
 * energy and the second holding the eyes shut.
 */
#include "game/home/PlayerSleeping.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PofoArt.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

void PlayerSleeping::Awake() { instance = this; }
void PlayerSleeping::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerSleeping::Start() {
    if (engine::ParticleSystem* zzz = this->zzz.get()) {
        // An emitter set up with a rate of 0 leaves zzzRate_ at its default of 1, so sleep still
        // has a rate to switch on.
        if (zzz->emission.rateOverTime > 0) zzzRate_ = zzz->emission.rateOverTime;
        zzz->emission.rateOverTime = isSleeping ? zzzRate_ : 0.f;
    }
}

void PlayerSleeping::SleepWake(bool lightsOn) {
    isSleeping = !lightsOn;
    if (engine::ParticleSystem* zzz = this->zzz.get()) {
        zzz->emission.rateOverTime = isSleeping ? zzzRate_ : 0.f;
        if (isSleeping && !zzz->isPlaying()) zzz->Play();
    }
    // LateUpdate no longer writes the eyes once awake, so its last 0 has to be undone here.
    if (!isSleeping)
        for (const auto& e : eyes)
            if (e) e->material.SetFloat(art::kEyeOpen, 1.f);
}

void PlayerSleeping::Update() {
    if (!isSleeping) return;
    auto* bars = PlayerStatusBars::instance;
    if (bars && bars->energyBar) bars->energyBar->SetFillAmount(bars->energyBar->fillAmount() + engine::Time::deltaTime() * kEnergyPerSecond);
}

// After the idle blink has had its say: a sleeper's eyes stay shut.
void PlayerSleeping::LateUpdate() {
    if (!isSleeping) return;
    for (const auto& e : eyes)
        if (e) e->material.SetFloat(art::kEyeOpen, 0.f);
}

}  // namespace pofo
