/*
 * Finds the held finger and maps canvas points into the world. Touches that ended or were
 * cancelled are passed over, so a finger lifted this frame already counts as gone.
 */
#include "game/pet/PetCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pofo {

std::optional<engine::Vec2> HeldTouchCanvas() {
    using engine::Input;
    for (const engine::Touch& t : Input::touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) return t.canvasPosition;
    return std::nullopt;
}

std::optional<engine::Vec3> CanvasToWorld(engine::Vec2 canvas, float z, engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    // The world is drawn on the portrait reference canvas, whose y points down.
    engine::Vec2 size = engine::Renderer::kPortraitCanvas;
    // Turns y up into y down: a point at y 0 is passed as the full canvas height.
    engine::Vec3 w = camera->CanvasToWorld({canvas.x, size.y - canvas.y}, size);
    return engine::Vec3{w.x, w.y, z};
}

}  // namespace pofo
