#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    // Never destroyed: cameras may outlive it at exit, and their destructors still look it up.
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }
Camera::~Camera() { std::erase(Enabled(), this); }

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

float Camera::PixelsPerUnit(float canvasHeight) const {
    if (!perspective()) return canvasHeight / (2.f * orthographicSize);
    const float half = std::clamp(fieldOfView, 1.f, 179.f) * 0.5f * Mathf::Deg2Rad;
    return canvasHeight * 0.5f / std::tan(half);
}

namespace {
// The view basis of a perspective camera pitched down by `pitch` degrees about x.
struct ViewBasis {
    Vec3 forward, up;
};
ViewBasis Basis(float pitchDegrees) {
    const float p = pitchDegrees * Mathf::Deg2Rad;
    return {{0, -std::sin(p), std::cos(p)}, {0, std::cos(p), std::sin(p)}};
}
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

ProjectedPoint Camera::Project(Vec3 world, Vec2 canvas) const {
    const Vec3 pos = transform().position();
    const Vec2 eye = pos.xy() + shakeOffset_;
    const float k = PixelsPerUnit(canvas.y);
    ProjectedPoint out;
    if (!perspective()) {
        // A view rolled counter-clockwise shows the world turned the other way.
        Vec2 d = Rotate(world.xy() - eye, -shakeRoll_);
        out.canvas = {canvas.x * 0.5f + d.x * k, canvas.y * 0.5f - d.y * k};
        out.depth = world.z - pos.z;
        out.unitScale = k;
        out.visible = true;
        return out;
    }
    const ViewBasis b = Basis(transform().eulerAngles().x);
    const Vec3 d = world - Vec3{eye.x, eye.y, pos.z};
    out.depth = Dot(d, b.forward);
    out.visible = out.depth > std::max(nearClip, 1e-4f);
    const float depth = std::max(out.depth, std::max(nearClip, 1e-4f));
    out.unitScale = k / depth;
    // In perspective the transform's z angle rolls the view too (camera shots tilt).
    Vec2 v = Rotate({d.x, Dot(d, b.up)}, -(shakeRoll_ + transform().eulerAngles().z));
    out.canvas = {canvas.x * 0.5f + v.x * out.unitScale, canvas.y * 0.5f - v.y * out.unitScale};
    return out;
}

Vec3 Camera::CanvasToWorld(Vec2 p, Vec2 canvas) const {
    const Vec3 pos = transform().position();
    const Vec2 eye = pos.xy() + shakeOffset_;
    const float k = PixelsPerUnit(canvas.y);
    const float roll = shakeRoll_ + (perspective() ? transform().eulerAngles().z : 0.f);
    Vec2 d = Rotate({(p.x - canvas.x * 0.5f) / k, -(p.y - canvas.y * 0.5f) / k}, roll);
    if (!perspective()) return {eye.x + d.x, eye.y + d.y, 0.f};
    const ViewBasis b = Basis(transform().eulerAngles().x);
    const Vec3 origin{eye.x, eye.y, pos.z};
    const Vec3 ray = b.forward + Vec3{d.x, 0, 0} + b.up * d.y;
    if (ray.y < -1e-6f && origin.y > 0) return origin + ray * (-origin.y / ray.y);
    return origin + ray;
}

}  // namespace engine
