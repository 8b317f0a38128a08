#pragma once
// The shape's counterpart of AppereanceSpriteChanger: the picture of the current shape.
#include <vector>

#include "game/pet/AppereanceChanger.h"

namespace pofo {

struct ShapeSprite {
    PofoShape shape = PofoShape::Circle;
    PetSprite sprite;
    PetSprite rtxCounterpart;  // may be null
};

class AppereanceFigureChanger : public FigureChanger {
public:
    std::vector<ShapeSprite> entries;                  // scene data
    engine::SpriteRenderer* spriteRenderer = nullptr;  // its own object's when unset

    void ChangeAppereance(PofoShape shape) override;
};

}  // namespace pofo
