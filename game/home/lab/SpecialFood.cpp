#include "game/home/lab/SpecialFood.h"

#include <cmath>

#include "engine/store/Prefs.h"
#include "game/home/lab/DrugEffect.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

void SpecialFood::ProcessSpecialFood(float amount) {
    // Shortest round-trip text gives these back exactly; the tolerance covers older saves.
    if (std::fabs(amount - 1.1f) < 0.005f) StartSuspiciousStew();
    else if (std::fabs(amount - 1.2f) < 0.005f) StartNeonStew();
}

void SpecialFood::StartSuspiciousStew() {
    if (auto* bars = PlayerStatusBars::instance; bars && bars->started()) bars->IncreaseHealth(-1);
    else engine::Prefs::SetFloat("Health", 0.f);
    DrugEffect::StartDrugEffect();
}

void SpecialFood::StartNeonStew() { DrugEffect::StartNeonEffect(); }

}  // namespace pofo
