// Bodies entering and leaving a physics world.
#include "engine/core/GameObject.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {

// Creates the body, or re-enables the one DisableBody left in place. Colliders move over before
// the mass is computed from them, and the mass is set before stored impulses use it.
void PhysicsWorld2D::AttachBody(Rigidbody2D& rb) {
    if (!rb.slot_) {
        const Rigidbody2D::State& st = rb.s_;
        const Transform& t = rb.transform();
        b2BodyDef def;
        def.type = NativeType(st.type);
        def.position = ToB2(t.position().xy());
        def.angle = Rad(t.eulerAngles().z);
        def.linearVelocity = ToB2(st.velocity);
        def.angularVelocity = st.angularVelocity;
        def.linearDamping = st.drag;
        def.angularDamping = st.angularDrag;
        def.gravityScale = st.gravityScale;
        def.bullet = st.bullet;
        def.allowSleep = st.sleepingAllowed;
        def.awake = st.awake;
        def.fixedRotation = HasFlag(st.constraints, RigidbodyConstraints2D::FreezeRotation);
        def.enabled = st.simulated;
        auto* s = new BodySlot;
        s->owner = &rb;
        s->body = world_.CreateBody(&def);
        // Matches the pose given to the body, so the next SyncIn sees no move.
        s->syncedPos = t.position().xy();
        s->syncedAngle = t.eulerAngles().z;
        s->index = bodies_.size();
        bodies_.push_back(s);
        rb.slot_ = s;
        rb.world_ = this;
    } else {
        SyncBodyFromTransform(*rb.slot_);
        rb.slot_->body->SetEnabled(rb.s_.simulated);
    }
    BodySlot& s = *rb.slot_;
    // Colliders below that are static (or on another body) until now move onto this one.
    std::vector<ContactEvent> exits;
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
        // Colliders under a nested Rigidbody2D stay with that nearer body.
        if (!c->isActiveAndEnabled() || c->gameObject().GetComponentInParent<Rigidbody2D>() != &rb) continue;
        if (c->slot_ && c->slot_->rb == &s) continue;
        ReleaseCollider(*c, true, &exits);
        AttachCollider(*c);
    }
    ApplyMass(s);
    Rigidbody2D::State& st = rb.s_;
    b2Body* b = s.body;
    // An impulse changes velocity by impulse / mass: 10 N·s on 2 kg adds 5 m/s.
    if (st.pendingImpulse != Vec2{}) b->ApplyLinearImpulseToCenter(ToB2(st.pendingImpulse), true);
    if (st.pendingForce != Vec2{}) b->ApplyForceToCenter(ToB2(st.pendingForce), true);
    // Torque carries length squared, so it is divided by upm_ twice: 20000 at 100 units per metre
    // becomes 2.
    if (st.pendingAngularImpulse != 0) b->ApplyAngularImpulse(st.pendingAngularImpulse / (upm_ * upm_), true);
    if (st.pendingTorque != 0) b->ApplyTorque(st.pendingTorque / (upm_ * upm_), true);
    // Cleared so that the next attach does not apply them again.
    st.pendingImpulse = st.pendingForce = {};
    st.pendingAngularImpulse = st.pendingTorque = 0;
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->owner && !joints_[i]->joint) TryBuildJoint(*joints_[i]);
    DeliverExits(exits);
}

// Keeps the body and its slot for a later AttachBody. Exits are taken first, because disabling a
// body destroys its contacts.
void PhysicsWorld2D::DisableBody(Rigidbody2D& rb) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    std::vector<ContactEvent> exits;
    TakeExits(s->body, nullptr, &exits);
    RunOrDefer([s] {
        if (s->owner) s->body->SetEnabled(false);
    });
    DeliverExits(exits);
}

// With hooks false, no exits are delivered and the colliders are not attached again as static
// ones.
void PhysicsWorld2D::ReleaseBody(Rigidbody2D& rb, bool hooks) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    b2Body* b = s->body;
    rb.s_.velocity = FromB2(b->GetLinearVelocity());
    rb.s_.angularVelocity = b->GetAngularVelocity();
    std::vector<ContactEvent> exits;
    TakeExits(b, nullptr, hooks ? &exits : nullptr);
    rb.slot_ = nullptr;
    rb.world_ = nullptr;
    // Cleared before the colliders go, so FreeColliderSlot sees a dead body and skips its mass
    // update.
    s->owner = nullptr;
    // Its colliders become static ones (when they still run).
    std::vector<Ref<Collider2D>> orphans;
    for (auto* cs : colliders_)
        if (cs->owner && cs->rb == s) orphans.emplace_back(cs->owner);
    for (auto& c : orphans) ReleaseCollider(*c, false);
    // When deferred, this queues behind the colliders' own frees, which still read this slot and
    // its body.
    RunOrDefer([this, s] {
        world_.DestroyBody(s->body);  // its joints say goodbye
        SwapRemove(bodies_, s);
        delete s;
    });
    if (!hooks) return;
    DeliverExits(exits);
    for (auto& c : orphans)
        RunOrDefer([c] {
            // Checked at run time, since a hook may have destroyed, disabled or re-attached the
            // collider by now.
            if (c && c->isActiveAndEnabled() && !c->inWorld()) For(c->gameObject()).AttachCollider(*c);
        });
}

void PhysicsWorld2D::ApplyMass(BodySlot& s) {
    if (!s.owner || s.body->GetType() != b2_dynamicBody) return;
    s.body->ResetMassData();
    const Rigidbody2D::State& st = s.owner->s_;
    b2MassData md;
    s.body->GetMassData(&md);
    if (st.autoMass && md.mass > 0) return;
    // The set mass (or 1 kg for an auto-mass body with nothing dense on it: a massless
    // dynamic body would hang in the air).
    float m = st.autoMass ? 1.f : st.mass;
    // Inertia scales with mass: 2 kg with I = 0.5 set to 6 kg gives 1.5. With no usable inertia it
    // falls back to a tenth of the mass.
    md.I = md.mass > 0 && md.I > 0 ? md.I * (m / md.mass) : m * 0.1f;
    md.mass = m;
    s.body->SetMassData(&md);
}

}  // namespace engine::detail
