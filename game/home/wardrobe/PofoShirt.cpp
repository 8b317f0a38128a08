/*
 * Stores the chosen design and points the shirt's material at its sheet and cell; the stored
 * number stays as given even when design 0 is drawn instead.
 */
#include "game/home/wardrobe/PofoShirt.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/art/ShirtArt.h"

namespace pofo {

int PofoShirt::GetShirtInd() { return engine::Prefs::GetInt(kKey, 0); }

void PofoShirt::ChangeShirtTo(int s) {
    engine::Prefs::SetInt(kKey, s);
    if (!spr) return;
    const int n = int(shirts.size());
    const int designs = n * int(shirtTextures.size());
    if (s < 0 || s >= designs) s = 0;  // past the sheets: the first design
    engine::Material& m = spr->material;
    // With 4 cells a sheet, design 6 is cell 2 of sheet 1.
    if (!shirtTextures.empty()) m.SetFloat(art::kShirtSheet, float(shirtTextures[size_t(n > 0 ? s / n : 0)]));
    const engine::Vec2 o = n > 0 ? shirts[size_t(s % n)] : engine::Vec2{};
    m.SetVector(art::kShirtOffset, {o.x, o.y, 0.f, 0.f});
}

}  // namespace pofo
