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
// The view's axes in the world: the transform's rotation (Z, then X, then Y) turns the
// camera's right, up and forward (+z) axes.
struct ViewBasis {
    Vec3 right, up, forward;
};
ViewBasis Basis(Vec3 eulerDegrees) {
    const Mat4 r = Mat4::TRS({}, eulerDegrees, {1, 1, 1});
    return {r.MultiplyVector({1, 0, 0}), r.MultiplyVector({0, 1, 0}), r.MultiplyVector({0, 0, 1})};
}
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

ProjectedPoint Camera::Project(Vec3 world, Vec2 canvas) const {
    const Vec3 pos = transform().position();
    const Vec2 eye = pos.xy() + shakeOffset_;
    const float k = PixelsPerUnit(canvas.y);
    const ViewBasis b = Basis(transform().eulerAngles());
    const Vec3 d = world - Vec3{eye.x, eye.y, pos.z};
    ProjectedPoint out;
    out.depth = Dot(d, b.forward);
    // A view rolled counter-clockwise shows the world turned the other way.
    Vec2 v = Rotate({Dot(d, b.right), Dot(d, b.up)}, -shakeRoll_);
    if (!perspective()) {
        out.canvas = {canvas.x * 0.5f + v.x * k, canvas.y * 0.5f - v.y * k};
        out.unitScale = k;
        out.visible = true;
        return out;
    }
    out.visible = out.depth > std::max(nearClip, 1e-4f);
    const float depth = std::max(out.depth, std::max(nearClip, 1e-4f));
    out.unitScale = k / depth;
    out.canvas = {canvas.x * 0.5f + v.x * out.unitScale, canvas.y * 0.5f - v.y * out.unitScale};
    return out;
}

Vec2 Camera::Foreshortening() const {
    const ViewBasis b = Basis(transform().eulerAngles());
    return {std::hypot(b.right.x, b.up.x), std::hypot(b.right.y, b.up.y)};
}

float Camera::ViewRoll() const { return shakeRoll_ + transform().eulerAngles().z; }

Vec3 Camera::CanvasToWorld(Vec2 p, Vec2 canvas) const {
    const Vec3 pos = transform().position();
    const Vec2 eye = pos.xy() + shakeOffset_;
    const float k = PixelsPerUnit(canvas.y);
    Vec2 d = Rotate({(p.x - canvas.x * 0.5f) / k, -(p.y - canvas.y * 0.5f) / k}, shakeRoll_);
    const ViewBasis b = Basis(transform().eulerAngles());
    const Vec3 origin{eye.x, eye.y, pos.z};
    if (!perspective()) {
        // Along the view direction from the point on the view plane to the world's z = 0.
        const Vec3 onView = origin + b.right * d.x + b.up * d.y;
        if (std::fabs(b.forward.z) < 1e-6f) return {onView.x, onView.y, 0.f};
        return onView + b.forward * (-onView.z / b.forward.z);
    }
    const Vec3 ray = b.forward + b.right * d.x + b.up * d.y;
    if (ray.y < -1e-6f && origin.y > 0) return origin + ray * (-origin.y / ray.y);
    return origin + ray;
}

}  // namespace engine
