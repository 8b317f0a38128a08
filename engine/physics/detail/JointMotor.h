#pragma once
// Internal: the motor shared by the hinge and the wheel (the solver's revolute and wheel
// joints have the same motor calls but no common base).
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {

template <class Def>
void FillMotor(Def& def, bool use, const JointMotor2D& m, float upm) {
    def.enableMotor = use;
    def.motorSpeed = Rad(m.motorSpeed);
    def.maxMotorTorque = m.maxMotorTorque / (upm * upm);
}

template <class Joint>
void PushMotor(Joint* j, const JointMotor2D& m, float upm) {
    if (!j) return;
    j->SetMotorSpeed(Rad(m.motorSpeed));
    j->SetMaxMotorTorque(m.maxMotorTorque / (upm * upm));
    j->GetBodyB()->SetAwake(true);
}

}  // namespace engine::detail
