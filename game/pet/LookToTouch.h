#pragma once
// Pofo's eyes follow a held finger and drift back to rest when it lifts. Each eye keeps a
// direction (its x-axis as the eye model has it) that eases toward the line from the finger
// to the eye; the face drawing turns that direction into where the pupils look.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace pofo {

class LookToTouch : public engine::Component {
public:
    std::vector<engine::Transform*> eyes;        // scene data
    engine::Camera* mainCamera = nullptr;        // the main camera when unset
    std::vector<engine::Vec3> ogRights, rights;  // resting and current direction per eye
    // The face layers whose pupils show the first eye's direction.
    std::vector<engine::Material*> lookMaterials;
    engine::Vec3 restingRight{0, 0, 1};  // straight at the player

    void Start() override;
    void LateUpdate() override;
    // Where the pupils look now (x, y in -1..1).
    engine::Vec2 look() const { return look_; }

private:
    void Apply();
    engine::Vec2 look_{};
    bool resting_ = true;  // nothing to write until a finger moved the eyes
};

}  // namespace pofo
