#pragma once
// Turns a part by shape: for the entries of the current shape (the last one wins) it sets the
// local rotation of the sprite renderer's transform, or of its own without one.
#include <vector>

#include "engine/core/Math.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

struct ShapeRotation {
    PofoShape shape = PofoShape::Circle;
    engine::Vec3 localRotation;  // Euler degrees
};

class RotationFigureChanger : public FigureChanger {
public:
    std::vector<ShapeRotation> entries;  // scene data
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void ChangeAppereance(PofoShape shape) override;
};

// The transform a transform changer moves: its sprite renderer's, else its own.
engine::Transform& ChangedTransform(engine::Component& changer, engine::SpriteRenderer* set);

}  // namespace pofo
