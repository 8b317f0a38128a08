#pragma once
// A wheel: the connected body (the wheel) turns freely about the anchor and slides along a
// sprung suspension axis of this body (the chassis). The motor turns the wheel.
#include "engine/physics/HingeJoint2D.h"

namespace engine {

struct JointSuspension2D {
    float frequency = 2;       // Hz; 0 = rigid axis
    float dampingRatio = 0.7f; // 0..1
    float angle = 90;          // axis direction in this body's space, degrees (90 = up)
};

class WheelJoint2D : public Joint2D {
public:
    JointSuspension2D suspension() const { return suspension_; }
    void SetSuspension(JointSuspension2D s);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D m);

    float jointTranslation() const;  // along the axis, world units
    float jointSpeed() const;        // wheel's turn relative to this body, degrees/s

protected:
    void Build(detail::JointBuilder& b) override;

private:
    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
