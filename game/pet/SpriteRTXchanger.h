#pragma once
// Puts the RTX counterpart on its sprite renderer when the RTX look is on, each time it
// becomes active. A missing counterpart keeps the normal picture rather than none.
#include "engine/core/Component.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

class SpriteRTXchanger : public engine::Component {
public:
    PetSprite sprite;  // scene data
    PetSprite rtxCounterpart;
    engine::SpriteRenderer* spriteRenderer = nullptr;  // found on its own object when unset

    void OnEnable() override;
};

}  // namespace pofo
