#pragma once
// Pofo's colour looks as stored: the hue ("PlayerColor"), gold skin ("GoldPlayer"), the black
// effect ("BlackFX") and the hologram ("Hologram"). The component puts them on the pet when
// it starts: the hue on the body's layers, the three effects on the body and on every piece
// of clothing, so gold or hologram covers the whole pet. The setters store and, with a live
// pet, apply at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace pofo {

class PlayerColor : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Material*> spr;            // the body's layers
    std::vector<engine::Material*> additionalSpr;  // the other clothes
    engine::Material* futbolSpr = nullptr;         // the football shirt
    engine::Material* shirtSpr = nullptr;          // the printed shirt

    static PlayerColor* instance() { return instance_.get(); }

    static float GetSavedHue();
    static bool GetSavedGold();
    static bool GetSavedBlackFX();
    static bool GetSavedHologram();
    static void SelectColor(float hue);
    static void SetGold(bool on);
    static void SetBlackFX(bool on);
    static void SetHologram(bool on);

    // Writes the stored hue and effects onto a body layer; the effects alone onto clothes.
    static void ApplyTo(engine::Material& material);
    static void ApplyEffectsTo(engine::Material& material);
    void Apply();

    void Awake() override;
    void Start() override { Apply(); }
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerColor> instance_;
};

}  // namespace pofo
