/*
 * Stores the worn team and moves the shirt's material to that team's cell, with a zero offset when
 * no record matches.
 */
#include "game/home/wardrobe/FutbolShirt.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/art/ShirtArt.h"

namespace pofo {

FutbolTeam FutbolShirt::GetTeam() { return FutbolTeam(engine::Prefs::GetInt(kKey, 0)); }

void FutbolShirt::ChangeShirtTo(FutbolTeam team) {
    engine::Prefs::SetInt(kKey, int(team));
    engine::Vec4 offset{};
    for (const ShirtParameters& p : shirts)
        if (p.team == team) {
            offset = {p.txOffset.x, p.txOffset.y, 0.f, 0.f};
            // If the list repeats a team, its first record wins.
            break;
        }
    if (spr) spr->material.SetVector(art::kShirtOffset, offset);
}

}  // namespace pofo
