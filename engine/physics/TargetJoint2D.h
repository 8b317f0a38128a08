#pragma once
// Pulls this body's anchor towards a world target with a spring of limited force: dragging
// with a finger. It has no connected body.
#include "engine/physics/Joint2D.h"

namespace engine {

class TargetJoint2D : public Joint2D {
public:
    Vec2 target() const { return target_; }
    void SetTarget(Vec2 world);
    float maxForce() const { return maxForce_; }  // kg·unit/s²
    void SetMaxForce(float f);
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void SetSpring(float frequencyHz, float dampingRatio);

protected:
    void Build(detail::JointBuilder& b) override;

private:
    Vec2 target_;
    bool targetSet_ = false;
    float maxForce_ = 1000;
    float frequency_ = 5, dampingRatio_ = 0.7f;
};

}  // namespace engine
