#pragma once
// The two screen effects of the special stews: their flags ("_DEffect", "_NEffect") and the
// weights that ease towards them after a short start delay. The effect is on while either
// weight is above 0.05; the larger one picks drug (hue cycling, wobble) or neon (glow).
// The drug flag also moves the mixer to its drug snapshot (pitch, wobble, muffle, more
// reverb) and back, over a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

class DrugEffect : public engine::Component {
public:
    float drugEffectWeight = 0.f;
    float neonEffectWeight = 0.f;
    float initialDelay = 0.f;
    static constexpr float kDelay = 0.6f;
    static constexpr float kOnAbove = 0.05f;
    static constexpr int kNormalSnapshot = 0, kDrugSnapshot = 1;
    static constexpr float kSnapshotSeconds = 1.f;

    static DrugEffect* instance() { return instance_.get(); }

    static bool DrugOn();
    static bool NeonOn();
    static void StartDrugEffect();
    static void StopDrugEffect();
    static void StartNeonEffect();
    static void StopNeonEffect();

    bool EffectOn() const { return drugEffectWeight > kOnAbove || neonEffectWeight > kOnAbove; }
    bool DrugWins() const { return drugEffectWeight > neonEffectWeight; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    float clock_ = 0.f;
    static inline engine::Ref<DrugEffect> instance_;
};

}  // namespace pofo
