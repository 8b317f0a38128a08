/*
 * Builds a Box2D revolute joint and keeps it in step with the motor and limit settings. Unlike
 * changes that go through Changed(), these setters store the value and write it straight into the
 * live joint, so the joint and its zero angle survive. Without a live joint the stored value waits
 * for the next Build.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/detail/JointMotor.h"

namespace engine {

using detail::Deg;
using detail::Rad;

namespace {
b2RevoluteJoint* NativeHinge(void* j) { return static_cast<b2RevoluteJoint*>(static_cast<b2Joint*>(j)); }
}  // namespace

void HingeJoint2D::Build(detail::JointBuilder& b) {
    // A = the connected body, B = this one: the joint angle is this body's turn.
    b2RevoluteJointDef def;
    def.bodyA = b.otherBody;
    def.bodyB = b.selfBody;
    def.localAnchorA = b.OtherAnchor();
    def.localAnchorB = b.SelfAnchor();
    // Makes the present pose read as zero: bodies at 30° and 10° give 20°, and turning this one to
    // 50° reads 30°. A rebuild takes a new zero, and the limits count from it.
    def.referenceAngle = b.selfBody->GetAngle() - b.otherBody->GetAngle();
    detail::FillMotor(def, useMotor_, motor_, unitsPerMetre());
    def.enableLimit = useLimits_;
    // Ordered here because the solver needs lower <= upper; 45 and -45 become -45..45.
    def.lowerAngle = Rad(std::min(limits_.min, limits_.max));
    def.upperAngle = Rad(std::max(limits_.min, limits_.max));
    b.Create(def);
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    if (auto* j = NativeHinge(nativeJoint())) j->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
    motor_ = m;
    detail::PushMotor(NativeHinge(nativeJoint()), m, unitsPerMetre());
}

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    if (auto* j = NativeHinge(nativeJoint())) j->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
    limits_ = l;
    if (auto* j = NativeHinge(nativeJoint())) j->SetLimits(Rad(std::min(l.min, l.max)), Rad(std::max(l.min, l.max)));
}

float HingeJoint2D::jointAngle() const {
    auto* j = NativeHinge(nativeJoint());
    return j ? Deg(j->GetJointAngle()) : 0.f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = NativeHinge(nativeJoint());
    return j ? Deg(j->GetJointSpeed()) : 0.f;
}

}  // namespace engine
