/*
 * Turns the component's suspension and motor settings into a Box2D wheel joint and reads the
 * wheel's travel and spin back in world units and degrees. Each setter stores its value before it
 * looks for a live joint, so a setting made without one is picked up by the next Build.
 */
#include "engine/physics/WheelJoint2D.h"

#include <cmath>

#include "engine/physics/detail/JointMotor.h"

namespace engine {

using detail::Deg;
using detail::Rad;

namespace {
b2WheelJoint* NativeWheel(void* j) { return static_cast<b2WheelJoint*>(static_cast<b2Joint*>(j)); }

// b2LinearStiffness works from the masses of the joint's two bodies, so Build calls this only once
// the joint exists.
void Spring(b2WheelJoint& j, const JointSuspension2D& s) {
    float stiffness = 0, damping = 0;
    if (s.frequency > 0) b2LinearStiffness(stiffness, damping, s.frequency, s.dampingRatio, j.GetBodyA(), j.GetBodyB());
    j.SetStiffness(stiffness);
    j.SetDamping(damping);
}
}  // namespace

void WheelJoint2D::Build(detail::JointBuilder& b) {
    // A = this body (the chassis, whose axis it is), B = the wheel.
    b2WheelJointDef def;
    def.bodyA = b.selfBody;
    def.bodyB = b.otherBody;
    def.localAnchorA = b.SelfAnchor();
    def.localAnchorB = b.OtherAnchor();
    // The default 90 degrees gives (0, 1): up in the chassis's own space, so the axis tilts with
    // it.
    def.localAxisA = b2Vec2(std::cos(Rad(suspension_.angle)), std::sin(Rad(suspension_.angle)));
    detail::FillMotor(def, useMotor_, motor_, unitsPerMetre());
    b.Create(def);
    if (auto* j = static_cast<b2WheelJoint*>(b.created)) Spring(*j, suspension_);
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
    bool axisChanged = s.angle != suspension_.angle;
    suspension_ = s;
    // Box2D fixes the local axis at creation, so a new angle cannot be pushed like the spring
    // values.
    if (axisChanged) return Changed();
    if (auto* j = NativeWheel(nativeJoint())) Spring(*j, s);
}

void WheelJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    if (auto* j = NativeWheel(nativeJoint())) j->EnableMotor(on);
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
    motor_ = m;
    detail::PushMotor(NativeWheel(nativeJoint()), m, unitsPerMetre());
}

float WheelJoint2D::jointTranslation() const {
    auto* j = NativeWheel(nativeJoint());
    return j ? j->GetJointTranslation() * unitsPerMetre() : 0.f;
}

float WheelJoint2D::jointSpeed() const {
    auto* j = NativeWheel(nativeJoint());
    return j ? Deg(j->GetJointAngularSpeed()) : 0.f;
}

}  // namespace engine
