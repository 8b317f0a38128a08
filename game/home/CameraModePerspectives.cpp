/*
 * Glides the camera towards the pose of the current mode. The mode methods only record the mode
 * and whether its pose is local or in world space; Step does the moving each frame, starting from
 * wherever the camera is, so a mode can change halfway through a glide. The zoom can follow the
 * camera's depth.
 */
#include "game/home/CameraModePerspectives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace pofo {

namespace {
// The signed smallest turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b - a, so the result may still be the long way round. From 350 to 10
    // it is -340, which becomes a turn of 20.
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}
}  // namespace

void CameraModePerspectives::Awake() {
    instance = this;
    if (!cam) cam = gameObject().GetComponent<engine::Camera>();
    // Pictures are exact at the play pose's zoom; the edit poses' zooms step them.
    if (cam && baseDepth < 0.f) cam->pictureZoomReference = baseSize;
}

void CameraModePerspectives::OnDestroy() {
    // Another camera may have taken over as instance since, and must not be cleared by this one's
    // end.
    if (instance == this) instance = nullptr;
}

std::string_view CameraModePerspectives::ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::PlayMode: return "PlayMode";
        case GameMode::RoomEditMode: return "RoomEditMode";
        case GameMode::FurnitureEditMode: return "FurnitureEditMode";
        case GameMode::MapMode: return "MapMode";
    }
    return "Unknown";
}

void CameraModePerspectives::PlayMode() {
    currentMode = GameMode::PlayMode;
    local = true;
}

void CameraModePerspectives::RoomEditMode() {
    currentMode = GameMode::RoomEditMode;
    local = true;
}

void CameraModePerspectives::FurnitureEditMode(engine::Vec3 position, engine::Vec3 rotation) {
    // Step picks the pose by the mode's number, so this slot must match FurnitureEditMode's value,
    // as slot 3 must match MapMode's.
    cameraModes[2] = {GameMode::FurnitureEditMode, position, rotation};
    currentMode = GameMode::FurnitureEditMode;
    local = true;
}

void CameraModePerspectives::MapMode(engine::Vec3 position, engine::Vec3 rotation) {
    cameraModes[3] = {GameMode::MapMode, position, rotation};
    currentMode = GameMode::MapMode;
    local = false;
}

engine::Vec3 CameraModePerspectives::BlendEuler(engine::Vec3 from, engine::Vec3 to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {from.x + DeltaAngle(from.x, to.x) * t, from.y + DeltaAngle(from.y, to.y) * t, from.z + DeltaAngle(from.z, to.z) * t};
}

void CameraModePerspectives::Step(float dt) {
    const CameraMode& target = cameraModes[size_t(std::clamp(int(currentMode), 0, 3))];
    // Each step covers a share of the distance left, so the camera slows as it arrives: at a speed
    // of 5, a step of 0.02 s covers a tenth. The clamp makes a long frame land on the target and
    // not beyond it.
    float t = std::clamp(dt * transitionSpeed, 0.f, 1.f);
    engine::Transform& tr = transform();
    if (local) {
        engine::Vec3 p = tr.localPosition();
        tr.SetLocalPosition(p + (target.position - p) * t);
        tr.SetLocalEulerAngles(BlendEuler(tr.localEulerAngles(), target.rotation, t));
    } else {
        engine::Vec3 p = tr.position();
        tr.SetPosition(p + (target.position - p) * t);
        tr.SetEulerAngles(BlendEuler(tr.eulerAngles(), target.rotation, t));
    }
    // A baseDepth of zero or more turns the depth zoom off.
    if (cam && baseDepth < 0.f) {
        float depth = tr.localPosition().z;
        // With a baseDepth of -10, a local z of -5 halves the size. The floor of 0.1 stops the
        // size from reaching zero or changing sign when the camera comes up to the plane or
        // crosses it.
        cam->orthographicSize = baseSize * std::max(0.1f, depth / baseDepth);
    }
}

void CameraModePerspectives::Update() { Step(engine::Time::deltaTime()); }

}  // namespace pofo
