/*
 * Manages the life of a solver joint around the component's enable, disable and destroy hooks.
 * Creation and rebuilding go through RunOrDefer, since they may be asked for when the world cannot
 * be changed at once, while release is called directly. Setters store their value first and then
 * call Changed(), so the rebuild reads the new settings.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

using detail::PhysicsWorld2D;

Joint2D::~Joint2D() { Release(); }

void Joint2D::OnEnable() {
    // The callback may run later, so it holds a Ref and checks again that the joint still exists
    // and is enabled.
    PhysicsWorld2D::For(gameObject()).RunOrDefer([self = Ref<Joint2D>(this)] {
        if (self && self->isActiveAndEnabled()) PhysicsWorld2D::For(self->gameObject()).AttachJoint(*self);
    });
}

void Joint2D::OnDisable() { Release(); }
void Joint2D::OnDestroy() { Release(); }

void Joint2D::Release() {
    if (world_) world_->ReleaseJoint(*this);
}

void Joint2D::Changed() {
    if (!world_) return;
    world_->RunOrDefer([self = Ref<Joint2D>(this)] {
        if (!self || !self->world_) return;
        PhysicsWorld2D& w = *self->world_;
        w.ReleaseJoint(*self);
        if (self->isActiveAndEnabled()) w.AttachJoint(*self);
    });
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = Ref<Rigidbody2D>(body);
    // Tells "tied to the world" apart from a connected body that has since gone, as both leave
    // connected_ null.
    wantsConnected_ = body != nullptr;
    configured_ = false;
    Changed();
}

void Joint2D::SetAnchor(Vec2 local) {
    anchor_ = local;
    if (autoConnectedAnchor_) configured_ = false;
    Changed();
}

void Joint2D::SetConnectedAnchor(Vec2 p) {
    connectedAnchor_ = p;
    autoConnectedAnchor_ = false;
    Changed();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConnectedAnchor_ = on;
    if (on) configured_ = false;
    Changed();
}

void Joint2D::SetEnableCollision(bool on) {
    enableCollision_ = on;
    Changed();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

void* Joint2D::nativeJoint() const { return inWorld() ? slot_->joint : nullptr; }

float Joint2D::unitsPerMetre() const { return world_ ? world_->upm() : 1.f; }

Vec2 Joint2D::reactionForce() const {
    if (!inWorld()) return {};
    // The solver keeps impulses; the inverse step turns them into forces, so a 0.02 s step
    // multiplies by 50.
    return world_->FromB2(slot_->joint->GetReactionForce(1.f / Time::fixedDeltaTime()));
}

float Joint2D::reactionTorque() const {
    if (!inWorld()) return 0;
    float u = world_->upm();
    // Torque is force times length, so the scale applies twice: at 100 units per metre, 1 N·m
    // reads 10000.
    return slot_->joint->GetReactionTorque(1.f / Time::fixedDeltaTime()) * u * u;
}

}  // namespace engine
