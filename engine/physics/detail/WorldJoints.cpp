// Joints entering and leaving a physics world.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {

// The slot is registered even when the joint cannot be built yet. AttachBody later retries slots
// that have an owner but no solver joint, so joints and bodies may arrive in either order.
void PhysicsWorld2D::AttachJoint(Joint2D& j) {
    if (j.slot_) return;
    auto* s = new JointSlot;
    s->owner = &j;
    s->index = joints_.size();
    joints_.push_back(s);
    j.slot_ = s;
    j.world_ = this;
    TryBuildJoint(*s);
}

bool PhysicsWorld2D::TryBuildJoint(JointSlot& s) {
    Joint2D& j = *s.owner;
    Rigidbody2D* self = j.gameObject().GetComponent<Rigidbody2D>();
    if (!self) {
        // Warned once per slot, since the same joint may be tried many times.
        if (!s.warned) Log::Warning("Joint on '" + j.gameObject().name() + "' needs a Rigidbody2D on its object");
        s.warned = true;
        return false;
    }
    // No warning here or for a missing partner: the body may still arrive, and the next attempt
    // picks it up.
    if (!self->slot_ || self->world_ != this) return false;
    if (j.wantsConnected_ && !j.connectedBody()) return false;
    b2Body* other = ground();
    if (Rigidbody2D* c = j.connectedBody()) {
        if (!c->slot_ || c->world_ != this) return false;
        other = c->slot_->body;
    }
    if (other == self->slot_->body) {
        if (!s.warned) Log::Warning("Joint on '" + j.gameObject().name() + "' connects a body to itself; ignored");
        s.warned = true;
        return false;
    }
    JointBuilder b(*this, j, self->slot_->body, other);
    j.Build(b);
    s.joint = b.created;
    if (s.joint) s.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&s);
    j.jointLive_ = s.joint != nullptr;
    return j.jointLive_;
}

void PhysicsWorld2D::ReleaseJoint(Joint2D& j) {
    JointSlot* s = j.slot_;
    if (!s) return;
    j.slot_ = nullptr;
    j.world_ = nullptr;
    j.jointLive_ = false;
    s->owner = nullptr;
    // Captures the slot and not the joint component, which may be gone when the work runs.
    RunOrDefer([this, s] {
        if (s->joint) world_.DestroyJoint(s->joint);
        SwapRemove(joints_, s);
        delete s;
    });
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* s = reinterpret_cast<JointSlot*>(joint->GetUserData().pointer);
    if (!s) return;
    // The solver frees a joint together with its body. Clearing the pointer keeps ReleaseJoint
    // from destroying it a second time.
    s->joint = nullptr;
    if (s->owner) s->owner->jointLive_ = false;
}

b2Vec2 JointBuilder::SelfAnchor() const { return world.ToB2(joint.anchor_); }

b2Vec2 JointBuilder::OtherAnchor() const {
    // The automatic anchor is worked out on the first build only. Create sets configured_, so a
    // rebuild keeps the stored anchor even if the bodies have moved apart.
    if (joint.autoConnectedAnchor_ && !joint.configured_) {
        b2Vec2 w = selfBody->GetWorldPoint(SelfAnchor());
        joint.connectedAnchor_ = world.FromB2(otherBody->GetLocalPoint(w));
    }
    return world.ToB2(joint.connectedAnchor_);
}

void JointBuilder::Create(b2JointDef& def) {
    def.collideConnected = joint.enableCollision_;
    created = world.world().CreateJoint(&def);
    joint.configured_ = true;
}

}  // namespace engine::detail
