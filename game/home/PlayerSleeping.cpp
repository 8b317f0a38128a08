#include "game/home/PlayerSleeping.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/art/PofoArt.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

void PlayerSleeping::Awake() { instance = this; }
void PlayerSleeping::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerSleeping::Start() {
    if (zzz) {
        if (zzz->emission.rateOverTime > 0) zzzRate_ = zzz->emission.rateOverTime;
        zzz->emission.rateOverTime = isSleeping ? zzzRate_ : 0.f;
    }
}

void PlayerSleeping::SleepWake(bool lightsOn) {
    isSleeping = !lightsOn;
    if (zzz) {
        zzz->emission.rateOverTime = isSleeping ? zzzRate_ : 0.f;
        if (isSleeping && !zzz->isPlaying()) zzz->Play();
    }
    if (!isSleeping)
        for (engine::Material* m : eyes) m->SetFloat(art::kEyeOpen, 1.f);
}

void PlayerSleeping::Update() {
    if (!isSleeping) return;
    auto* bars = PlayerStatusBars::instance;
    if (bars && bars->energyBar) bars->energyBar->SetFillAmount(bars->energyBar->fillAmount() + engine::Time::deltaTime() * kEnergyPerSecond);
}

// After the idle blink has had its say: a sleeper's eyes stay shut.
void PlayerSleeping::LateUpdate() {
    if (!isSleeping) return;
    for (engine::Material* m : eyes) m->SetFloat(art::kEyeOpen, 0.f);
}

}  // namespace pofo
