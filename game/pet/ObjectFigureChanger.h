#pragma once
// Shows the object of the current shape and hides the others.
#include <vector>

#include "game/pet/AppereanceChanger.h"

namespace engine {
class GameObject;
}

namespace pofo {

struct ShapeObject {
    PofoShape shape = PofoShape::Circle;
    engine::GameObject* gameObject = nullptr;
};

class ObjectFigureChanger : public FigureChanger {
public:
    std::vector<ShapeObject> entries;  // scene data

    void ChangeAppereance(PofoShape shape) override;
};

}  // namespace pofo
