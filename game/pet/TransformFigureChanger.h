#pragma once
// Places a part by shape: for the entries of the current shape (the last one wins) it sets
// the local position and scale of the sprite renderer's transform, or of its own.
#include <vector>

#include "engine/core/Math.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

struct ShapeTransform {
    PofoShape shape = PofoShape::Circle;
    engine::Vec3 localPosition;
    engine::Vec3 localScale{1, 1, 1};
};

class TransformFigureChanger : public FigureChanger {
public:
    std::vector<ShapeTransform> entries;  // scene data
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void ChangeAppereance(PofoShape shape) override;
};

}  // namespace pofo
