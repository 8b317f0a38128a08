#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Enabled())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

Vec2 Camera::WorldToCanvas(Vec3 world, Vec2 canvas) const {
    Vec3 eye = transform().position();
    float k = PixelsPerUnit(canvas.y);
    return {canvas.x * 0.5f + (world.x - eye.x) * k, canvas.y * 0.5f - (world.y - eye.y) * k};
}

Vec3 Camera::CanvasToWorld(Vec2 p, Vec2 canvas) const {
    Vec3 eye = transform().position();
    float k = PixelsPerUnit(canvas.y);
    return {eye.x + (p.x - canvas.x * 0.5f) / k, eye.y - (p.y - canvas.y * 0.5f) / k, 0.f};
}

}  // namespace engine
