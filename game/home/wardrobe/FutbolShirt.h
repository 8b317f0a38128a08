#pragma once
// The football shirt: the worn team ("FutbolTeam") picks its cell on the team sheet. A team
// the list lacks (Undefined on a fresh install) shows the sheet's first cell.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "game/core/FutbolTeam.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

struct ShirtParameters {
    FutbolTeam team = FutbolTeam::Undefined;
    engine::Vec2 txOffset;
};

class FutbolShirt : public engine::Component {
public:
    static constexpr const char* kKey = "FutbolTeam";
    std::vector<ShirtParameters> shirts;  // scene data
    engine::SpriteRenderer* spr = nullptr;

    static FutbolTeam GetTeam();
    void ChangeShirtTo(FutbolTeam team);
    void OnEnable() override { ChangeShirtTo(GetTeam()); }
};

}  // namespace pofo
