/*
 * Keeps the colour looks in Prefs and copies them onto the pet's materials. The materials are
 * always written from the stored values, so a setter must store before it calls Apply. Without a
 * live instance a setter only stores, and the next component applies the value in Start.
 */
#include "game/home/wardrobe/PlayerColor.h"

#include "engine/render/Material.h"
#include "engine/store/Prefs.h"
#include "game/art/PofoArt.h"

namespace pofo {

using engine::Prefs;

float PlayerColor::GetSavedHue() { return Prefs::GetFloat("PlayerColor", 0.f); }
bool PlayerColor::GetSavedGold() { return Prefs::GetBool("GoldPlayer"); }
bool PlayerColor::GetSavedBlackFX() { return Prefs::GetBool("BlackFX"); }
bool PlayerColor::GetSavedHologram() { return Prefs::GetBool("Hologram"); }

namespace {
void Store(const char* key, bool on) {
    Prefs::SetBool(key, on);
    if (PlayerColor* live = PlayerColor::instance()) live->Apply();
}
}  // namespace

void PlayerColor::SelectColor(float hue) {
    Prefs::SetFloat("PlayerColor", hue);
    if (PlayerColor* live = instance()) live->Apply();
}
void PlayerColor::SetGold(bool on) { Store("GoldPlayer", on); }
void PlayerColor::SetBlackFX(bool on) { Store("BlackFX", on); }
void PlayerColor::SetHologram(bool on) { Store("Hologram", on); }

void PlayerColor::ApplyTo(engine::Material& m) {
    m.SetFloat(art::kPofoHue, GetSavedHue());
    ApplyEffectsTo(m);
}

// Writes each keyword whether on or off, so an effect that was switched off is also removed from
// the material.
void PlayerColor::ApplyEffectsTo(engine::Material& m) {
    m.SetKeyword(art::kGoldSkin, GetSavedGold());
    m.SetKeyword(art::kBlackEffect, GetSavedBlackFX());
    m.SetKeyword(art::kHologram, GetSavedHologram());
}

void PlayerColor::Apply() {
    for (engine::Material* m : spr)
        if (m) ApplyTo(*m);
    for (engine::Material* m : additionalSpr)
        if (m) ApplyEffectsTo(*m);
    // Either shirt may be null; like the other clothes, they take the effects but not the hue.
    for (engine::Material* m : {futbolSpr, shirtSpr})
        if (m) ApplyEffectsTo(*m);
}

void PlayerColor::Awake() { instance_ = this; }

void PlayerColor::OnDestroy() {
    // Leaves the reference alone if another instance has replaced this one.
    if (instance_.get() == this) instance_ = nullptr;
}

}  // namespace pofo
