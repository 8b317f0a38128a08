#pragma once
// Where a finger on the screen is in Pofo's world, through the main camera.
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace pofo {

// The primary finger (or the mouse's button) while it is held, in canvas units, y up.
std::optional<engine::Vec2> HeldTouchCanvas();
// A canvas point (y up) in world space at depth z; null without a main camera.
std::optional<engine::Vec3> CanvasToWorld(engine::Vec2 canvas, float z = 0.f, engine::Camera* camera = nullptr);

}  // namespace pofo
