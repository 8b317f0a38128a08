#pragma once
// A player's team shirt: Pofo wears the saved team (and the house learns it through
// "FutbolTeam"); the opponent wears a different team, drawn once, and a shifted body hue.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/FutbolTeam.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class GameTeamShirt : public engine::Component {
public:
    bool isPlayer = true;
    engine::SpriteRenderer* pofoBody = nullptr;
    engine::SpriteRenderer* spr = nullptr;  // the shirt
    std::function<float()> random;          // the opponent's draw; the engine's by default
    FutbolTeam team = FutbolTeam::Undefined;

    FutbolTeam GetTeam() const { return team; }
    // Wears `t` (the opponent's pick, or a tournament's next rival).
    void Wear(FutbolTeam t);
    void OnEnable() override;
};

}  // namespace pofo
