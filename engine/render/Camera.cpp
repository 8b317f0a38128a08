#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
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

namespace {
// Rotates v counter-clockwise by degrees.
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 Camera::WorldToCanvas(Vec3 world, Vec2 canvas) const {
    Vec2 eye = transform().position().xy() + shakeOffset_;
    float k = PixelsPerUnit(canvas.y);
    // A view rolled counter-clockwise shows the world turned the other way.
    Vec2 d = Rotate(world.xy() - eye, -shakeRoll_);
    return {canvas.x * 0.5f + d.x * k, canvas.y * 0.5f - d.y * k};
}

Vec3 Camera::CanvasToWorld(Vec2 p, Vec2 canvas) const {
    Vec2 eye = transform().position().xy() + shakeOffset_;
    float k = PixelsPerUnit(canvas.y);
    Vec2 d = Rotate({(p.x - canvas.x * 0.5f) / k, -(p.y - canvas.y * 0.5f) / k}, shakeRoll_);
    return {eye.x + d.x, eye.y + d.y, 0.f};
}

}  // namespace engine
