#include "game/home/lab/DrugEffect.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/app/Presentation.h"
#include "engine/store/Prefs.h"
#include "game/ui/VolumeController.h"

namespace pofo {

using engine::Prefs;

bool DrugEffect::DrugOn() { return Prefs::GetInt("_DEffect", 0) == 1; }
bool DrugEffect::NeonOn() { return Prefs::GetInt("_NEffect", 0) == 1; }

void DrugEffect::StartDrugEffect() {
    Prefs::SetInt("_DEffect", 1);
    Prefs::SetInt("_NEffect", 0);
    VolumeController::ActivateSnapshot(kDrugSnapshot, kSnapshotSeconds);
}

void DrugEffect::StopDrugEffect() {
    Prefs::SetInt("_DEffect", 0);
    VolumeController::ActivateSnapshot(kNormalSnapshot, kSnapshotSeconds);
}

void DrugEffect::StartNeonEffect() {
    Prefs::SetInt("_NEffect", 1);
    StopDrugEffect();
}

void DrugEffect::StopNeonEffect() { Prefs::SetInt("_NEffect", 0); }

void DrugEffect::Awake() { instance_ = this; }

// The sound follows the stored flag from the start: a drugged pet hears the drugged mix.
void DrugEffect::Start() { VolumeController::ActivateSnapshot(DrugOn() ? kDrugSnapshot : kNormalSnapshot, kSnapshotSeconds); }

void DrugEffect::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Other scenes have no effect: it leaves with the house.
void DrugEffect::OnDisable() {
    engine::Presentation::SetPostEffect({});
}

// One look at a time, the heavier one, at the larger weight.
void DrugEffect::Show() {
    engine::PostEffectSettings fx;
    if (EffectOn()) {
        const float w = std::max(drugEffectWeight, neonEffectWeight);
        (DrugWins() ? fx.drug : fx.neon) = w;
        fx.time = clock_;
    }
    engine::Presentation::SetPostEffect(fx);
}

void DrugEffect::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (initialDelay < kDelay) {
        initialDelay += dt;
        return;
    }
    const float k = std::clamp(dt, 0.f, 1.f);
    drugEffectWeight += ((DrugOn() ? 1.f : 0.f) - drugEffectWeight) * k;
    neonEffectWeight += ((NeonOn() ? 1.f : 0.f) - neonEffectWeight) * k;
    clock_ += dt;
    Show();
}

}  // namespace pofo
