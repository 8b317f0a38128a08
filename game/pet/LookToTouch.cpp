#include "game/pet/LookToTouch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/art/PofoArt.h"
#include "game/pet/PetCamera.h"

namespace pofo {
namespace {
constexpr float kTiny = 1e-6f;
// The finger's point lies this far in front of the camera, as the eyes see it.
constexpr float kTouchDepth = 8.f;
}  // namespace

void LookToTouch::Start() {
    ogRights.assign(eyes.size(), restingRight);
    rights = ogRights;
}

void LookToTouch::LateUpdate() {
    float dt = engine::Time::unscaledDeltaTime();
    if (auto touch = HeldTouchCanvas()) {
        auto p = CanvasToWorld(*touch, 0.f, mainCamera);
        if (!p) return;
        float z = transform().position().z;
        float k = std::clamp(dt * 10.f, 0.f, 1.f);
        for (std::size_t i = 0; i < eyes.size() && i < rights.size(); ++i) {
            engine::Vec3 e = eyes[i]->position();
            engine::Vec3 target{-(p->x - e.x), -(p->y - e.y), -(z - e.z)};
            // A finger exactly on the eye gives no direction: keep the last one.
            if (target.Length() < kTiny) continue;
            rights[i] = rights[i] + (target / target.Length() - rights[i]) * k;
        }
        resting_ = false;
        Apply();
        return;
    }
    if (resting_ || engine::Time::timeScale() == 0.f) return;
    float k = std::clamp(dt * 2.5f, 0.f, 1.f);
    float away = 0;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        rights[i] = rights[i] + (ogRights[i] - rights[i]) * k;
        away = std::max(away, (rights[i] - ogRights[i]).Length());
    }
    // Back at rest (exactly) the eyes are left to the idle glances.
    if (away < 1e-3f) {
        rights = ogRights;
        resting_ = true;
    }
    Apply();
}

void LookToTouch::Apply() {
    if (rights.empty()) return;
    engine::Vec3 r = rights[0];
    if (r.Length() < kTiny) return;  // halfway between two opposite directions: no look
    engine::Vec3 dir = r / r.Length();
    // The eye model's x-axis points away from what it looks at.
    look_ = {std::clamp(0.f - dir.x, -1.f, 1.f), std::clamp(0.f - dir.y, -1.f, 1.f)};  // never -0
    for (engine::Material* m : lookMaterials)
        if (m) m->SetVector(art::kLook, {look_.x, look_.y, 0, 0});
}

}  // namespace pofo
