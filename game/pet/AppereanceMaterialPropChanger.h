#pragma once
// Switches material keywords by state: each entry's keyword is on exactly when its state is
// the current one.
#include <string>
#include <vector>

#include "game/pet/AppereanceChanger.h"

namespace pofo {

struct StateKeyword {
    std::string propName;
    PofoState state = PofoState::Normal;
};

class AppereanceMaterialPropChanger : public AppereanceChanger {
public:
    std::vector<StateKeyword> entries;                 // scene data
    engine::SpriteRenderer* spriteRenderer = nullptr;  // its own object's when unset

    void ChangeAppereance(PofoState state) override;
};

}  // namespace pofo
