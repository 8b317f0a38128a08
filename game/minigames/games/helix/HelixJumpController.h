#pragma once
// Turns the Helix Pofo tower: a horizontal drag turns it by `rotationSpeed` degrees per
// screen width dragged (so a drag across the screen turns it a full turn), and the left and
// right arrows turn it steadily.
#include <optional>

#include "engine/core/Component.h"

namespace pofo {

class HelixJumpController : public engine::Component {
public:
    float rotationSpeed = 360.f;  // degrees per screen width of drag
    float keySpeed = 240.f;       // degrees per second with an arrow held
    std::optional<float> lastMouseX;  // viewport x of the finger; none while not touching
    bool canMove = false;

    void Update() override;
};

}  // namespace pofo
