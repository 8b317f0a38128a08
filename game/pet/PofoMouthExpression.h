#pragma once
// Pofo's resting mouth follows its happiness: sad through serious to happy along a curve.
// The mouth's bones and position blend between three poses; the mouth drawing shows the
// nearest of its sad, neutral and smiling pictures.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace pofo {

class PofoMouthExpression : public engine::Component {
public:
    enum class Pose { Sad, Serious, Happy };

    std::vector<engine::Transform*> mouthTransforms;  // scene data: the bones
    std::vector<engine::Vec3> happyMouthRig, seriousMouthRig, sadMouthRig;  // per bone, Euler degrees
    engine::Vec3 happyLocalPos, seriousLocalPos, sadLocalPos;
    engine::AnimationCurve expressionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // happiness -> expression
    std::vector<engine::Material*> mouthMaterials;  // the resting mouth pictures
    float happinessLevel = 0.5f;

    void Update() override;
    // Applies the expression of `happiness` now.
    void Express(float happiness);
    Pose pose() const { return pose_; }
    static const char* PoseName(Pose pose);

private:
    Pose pose_ = Pose::Serious;
};

}  // namespace pofo
