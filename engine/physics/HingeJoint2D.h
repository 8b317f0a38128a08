#pragma once
// A revolute joint: the bodies share the anchor point and turn freely about it. The joint
// angle is this body's rotation relative to the connected body (or the world), in degrees,
// zero where the joint was made.
#include "engine/physics/Joint2D.h"

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0;      // degrees/s (hinge, wheel)
    float maxMotorTorque = 0;  // kg·unit²/s²
};

struct JointAngleLimits2D {
    float min = 0, max = 0;  // degrees
};

class HingeJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D l);

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees/s

protected:
    void Build(detail::JointBuilder& b) override;

private:
    bool useMotor_ = false, useLimits_ = false;
    JointMotor2D motor_;
    JointAngleLimits2D limits_;
};

}  // namespace engine
