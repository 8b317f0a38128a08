#pragma once
// Pofo's colour looks as stored: the hue ("PlayerColor"), gold skin ("GoldPlayer"), the black
// effect ("BlackFX") and the hologram ("Hologram"). The component puts them on the pet's
// look material when it starts; the setters store and, with a live pet, apply at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace pofo {

class PlayerColor : public engine::Component {
public:
    std::vector<engine::Material*> materials;  // scene data: every layer of Pofo's look

    static PlayerColor* instance() { return instance_.get(); }

    static float GetSavedHue();
    static bool GetSavedGold();
    static bool GetSavedBlackFX();
    static bool GetSavedHologram();
    static void SelectColor(float hue);
    static void SetGold(bool on);
    static void SetBlackFX(bool on);
    static void SetHologram(bool on);

    // Writes the stored looks onto `material`.
    static void ApplyTo(engine::Material& material);
    void Apply();

    void Awake() override;
    void Start() override { Apply(); }
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerColor> instance_;
};

}  // namespace pofo
