/*
 * Pulls an anchor point on a body towards a target with a Box2D mouse joint. The settings stay in
 * members, so setters work before the joint exists; Build reads them, and later calls also update
 * the live joint.
 */
#include "engine/physics/TargetJoint2D.h"

#include <algorithm>

#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

namespace {
b2MouseJoint* NativeTarget(void* j) { return static_cast<b2MouseJoint*>(static_cast<b2Joint*>(j)); }
}  // namespace

void TargetJoint2D::Build(detail::JointBuilder& b) {
    b2MouseJointDef def;
    def.bodyA = b.world.ground();
    def.bodyB = b.selfBody;
    b2Vec2 anchor = b.selfBody->GetWorldPoint(b.SelfAnchor());
    // With no target chosen, the first build holds the anchor where it is; a rebuild keeps that
    // target.
    if (!targetSet_) {
        target_ = b.world.FromB2(anchor);
        targetSet_ = true;
    }
    // The solver fixes the body's anchor where the target is when the joint is made.
    def.target = anchor;
    float u = unitsPerMetre();
    def.maxForce = maxForce_ / u;
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    b.Create(def);
    // The real target is set only after creation, so the body is pulled from its anchor towards
    // it.
    if (auto* j = static_cast<b2MouseJoint*>(b.created)) j->SetTarget(b.world.ToB2(target_));
}

void TargetJoint2D::SetTarget(Vec2 world) {
    target_ = world;
    targetSet_ = true;
    if (auto* j = NativeTarget(nativeJoint())) j->SetTarget(b2Vec2(world.x / unitsPerMetre(), world.y / unitsPerMetre()));
}

void TargetJoint2D::SetMaxForce(float f) {
    maxForce_ = std::max(f, 0.f);
    if (auto* j = NativeTarget(nativeJoint())) j->SetMaxForce(maxForce_ / unitsPerMetre());
}

void TargetJoint2D::SetSpring(float frequencyHz, float dampingRatio) {
    // The floor keeps the spring from vanishing at 0 Hz.
    frequency_ = std::max(frequencyHz, 0.01f);
    dampingRatio_ = std::max(dampingRatio, 0.f);
    if (auto* j = NativeTarget(nativeJoint())) {
        float k = 0, d = 0;
        b2LinearStiffness(k, d, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
        j->SetStiffness(k);
        j->SetDamping(d);
    }
}

}  // namespace engine
