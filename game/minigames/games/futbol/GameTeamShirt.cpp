/*
 * Picks the team when the component is enabled and applies it through Wear, which can also be
 * called directly to change it later.
 */
#include "game/minigames/games/futbol/GameTeamShirt.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/art/PofoArt.h"
#include "game/minigames/games/futbol/FutbolArt.h"

namespace pofo {

void GameTeamShirt::OnEnable() {
    if (isPlayer) {
        Wear(FutbolTeams::Saved());
        engine::Prefs::SetInt("FutbolTeam", int(team));
    } else if (team == FutbolTeam::Undefined) {
        // Reached only while no team is set, so enabling the opponent again keeps its earlier draw
        // or a team given through Wear.
        const std::function<float()> draw = random ? random : [] { return engine::Random::value(); };
        Wear(FutbolTeams::DrawOther(FutbolTeams::Saved(), draw));
    }
}

void GameTeamShirt::Wear(FutbolTeam t) {
    team = t;
    if (spr) spr->drawing = std::make_shared<engine::Drawing>(art::FutbolShirt(int(t)));
    if (pofoBody) {
        pofoBody->material.SetFloat(art::kPofoHue, isPlayer ? 0.f : 0.5f);
        for (auto keyword : {art::kGoldSkin, art::kBlackEffect, art::kHologram}) pofoBody->material.SetKeyword(keyword, false);
    }
}

}  // namespace pofo
