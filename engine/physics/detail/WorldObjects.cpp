// Bodies, colliders and joints entering and leaving a physics world.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {
namespace {

// Any value other than kinematic or static becomes a dynamic body.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The columns are the scaled local axes: 90 degrees with scale (2, 3) gives x axis (0, 2) and y
// axis (-3, 0). Only the z angle counts.
Affine2 LocalAffine(const Transform& t) {
    Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
    float c = std::cos(Rad(e.z)), sn = std::sin(Rad(e.z));
    return {c * s.x, sn * s.x, -sn * s.y, c * s.y, {p.x, p.y}};
}

// The result applies n first and then m, so a parent belongs on the left.
Affine2 Compose(const Affine2& m, const Affine2& n) {  // m · n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d, m.b * n.c + m.d * n.d, m.Apply(n.t)};
}

// Removes in constant time by moving the last entry into the gap, so list order is not kept.
// Removing index 1 of 4 moves entry 3 to index 1 and corrects its stored index. It relies on
// s->index being right, hence each slot records it when pushed.
template <class T>
void SwapRemove(std::vector<T*>& list, T* s) {
    std::size_t i = s->index;
    list[i] = list.back();
    list[i]->index = i;
    list.pop_back();
}

// Too small for the solver (a shape scaled towards zero): the collider sits out until it grows.
constexpr float kMinExtent = 2.5f * b2_linearSlop;

}  // namespace

// ---- bodies ----

void PhysicsWorld2D::AttachBody(Rigidbody2D& rb) {
    // Without a slot, a solver body is created from the saved state; with one, as after
    // DisableBody, the existing body is brought back to the transform's pose and its simulated
    // setting.
    if (!rb.slot_) {
        const Rigidbody2D::State& st = rb.s_;
        const Transform& t = rb.transform();
        b2BodyDef def;
        def.type = detail::ToB2(st.type);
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
        // Skips colliders whose nearest body up the hierarchy is another one; those belong to a
        // nested Rigidbody2D.
        if (!c->isActiveAndEnabled() || c->gameObject().GetComponentInParent<Rigidbody2D>() != &rb) continue;
        if (c->slot_ && c->slot_->rb == &s) continue;
        // The exits are collected rather than delivered, so no hook runs while the colliders are
        // only partly moved over.
        ReleaseCollider(*c, true, &exits);
        AttachCollider(*c);
    }
    // Mass must be settled before the impulses below, since the solver divides them by it.
    ApplyMass(s);
    Rigidbody2D::State& st = rb.s_;
    b2Body* b = s.body;
    // Forces and impulses stored in the state are applied once and then zeroed, so attaching again
    // does not repeat them.
    if (st.pendingImpulse != Vec2{}) b->ApplyLinearImpulseToCenter(ToB2(st.pendingImpulse), true);
    if (st.pendingForce != Vec2{}) b->ApplyForceToCenter(ToB2(st.pendingForce), true);
    // Angular quantities contain length squared, so they are divided by upm_ twice: with upm_ at
    // 100, 50000 becomes 5.
    if (st.pendingAngularImpulse != 0) b->ApplyAngularImpulse(st.pendingAngularImpulse / (upm_ * upm_), true);
    if (st.pendingTorque != 0) b->ApplyTorque(st.pendingTorque / (upm_ * upm_), true);
    st.pendingImpulse = st.pendingForce = {};
    st.pendingAngularImpulse = st.pendingTorque = 0;
    // Joints that waited for this body, at either end, can be built now.
    for (std::size_t i = 0; i < joints_.size(); ++i)
        if (joints_[i]->owner && !joints_[i]->joint) TryBuildJoint(*joints_[i]);
    // Hooks run last because they may destroy the body or its colliders; nothing after this uses
    // the slot.
    DeliverExits(exits);
}

// Keeps the body and its slot for a later AttachBody. Its pairs are taken out first, since
// disabling ends the contacts and EndContact would otherwise record the exits again.
void PhysicsWorld2D::DisableBody(Rigidbody2D& rb) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    std::vector<ContactEvent> exits;
    TakeExits(s->body, nullptr, &exits);
    RunOrDefer([s] {
        // The body may have been released before this runs; a slot without an owner is left for
        // its own removal.
        if (s->owner) s->body->SetEnabled(false);
    });
    DeliverExits(exits);
}

// Detaches the component at once, while the solver body goes through RunOrDefer. With hooks false
// there are no exit calls, and the colliders are not attached again.
void PhysicsWorld2D::ReleaseBody(Rigidbody2D& rb, bool hooks) {
    BodySlot* s = rb.slot_;
    if (!s) return;
    b2Body* b = s->body;
    // The motion is saved in the state so that a later AttachBody starts the new body with the
    // same velocities.
    rb.s_.velocity = FromB2(b->GetLinearVelocity());
    rb.s_.angularVelocity = b->GetAngularVelocity();
    std::vector<ContactEvent> exits;
    TakeExits(b, nullptr, hooks ? &exits : nullptr);
    rb.slot_ = nullptr;
    rb.world_ = nullptr;
    s->owner = nullptr;
    // Its colliders become static ones (when they still run).
    std::vector<Ref<Collider2D>> orphans;
    // References are gathered first because releasing a collider can remove its entry from
    // colliders_ and reorder the list.
    for (auto* cs : colliders_)
        if (cs->owner && cs->rb == s) orphans.emplace_back(cs->owner);
    // No hooks are needed here: the exits of the whole body were already taken above.
    for (auto& c : orphans) ReleaseCollider(*c, false);
    // Requested after the colliders' own removal, which still reads this slot's owner field; the
    // slot has to outlive them.
    RunOrDefer([this, s] {
        world_.DestroyBody(s->body);  // its joints say goodbye
        SwapRemove(bodies_, s);
        delete s;
    });
    if (!hooks) return;
    DeliverExits(exits);
    for (auto& c : orphans)
        RunOrDefer([c] {
            // Everything is tested again when this runs, since an exit hook may have destroyed,
            // disabled or already attached the collider. With its old body detached, it gets a
            // static body of its own unless another attached body sits above it.
            if (c && c->isActiveAndEnabled() && !c->inWorld()) For(c->gameObject()).AttachCollider(*c);
        });
}

// Must be called after each change of fixtures or shapes on a dynamic body. The reset first
// derives mass and inertia from the fixtures; an automatic mass above zero is then kept as it is.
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
    // Inertia scales with mass so the distribution stays the same: mass 2 with inertia 0.5, set to
    // mass 6, gives 1.5. With nothing to scale from, a tenth of the mass stands in.
    md.I = md.mass > 0 && md.I > 0 ? md.I * (m / md.mass) : m * 0.1f;
    md.mass = m;
    s.body->SetMassData(&md);
}

// ---- colliders ----

bool PhysicsWorld2D::ComputeFrame(const Collider2D& c, const BodySlot* rb, Affine2& out) const {
    const GameObject* bodyObject = rb ? &rb->owner->gameObject() : &c.gameObject();
    if (&c.gameObject() == bodyObject) {
        Vec3 sc = c.transform().lossyScale();
        out = {sc.x, 0, 0, sc.y, {}};
        return true;
    }
    // A collider on a child: its pose relative to the body, from the local poses between.
    Affine2 chain;
    // Climbs from the collider to just below the body's object, putting each parent on the left.
    for (const Transform* t = &c.transform(); t && &t->gameObject() != bodyObject; t = t->parent())
        chain = Compose(LocalAffine(*t), chain);
    Vec3 sc = bodyObject->transform().lossyScale();
    // The body's scale acts on the child's offset too: a child at (1, 0) under a body scaled by 2
    // ends up at (2, 0).
    out = Compose(Affine2{sc.x, 0, 0, sc.y, {}}, chain);
    return true;
}

ColliderSlot* PhysicsWorld2D::NewColliderSlot(Collider2D& c) {
    auto* s = new ColliderSlot;
    s->owner = &c;
    s->index = colliders_.size();
    colliders_.push_back(s);
    return s;
}

void PhysicsWorld2D::AttachCollider(Collider2D& c) {
    if (c.slot_) return;
    Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
    // A Rigidbody2D that is not attached to this world counts as absent; the collider then gets
    // its own static body, and AttachBody moves it over later.
    BodySlot* rbs = rb && rb->slot_ && rb->world_ == this ? rb->slot_ : nullptr;
    ColliderSlot* s = NewColliderSlot(c);
    s->rb = rbs;
    s->parent = c.transform().parent();
    // ShouldCollide reads this copy and not the object, so a change of layer has to reach the slot
    // as well.
    s->layer = c.gameObject().layer();
    if (rbs) {
        s->body = rbs->body;
    } else {
        const Transform& t = c.transform();
        b2BodyDef def;
        s->syncedPos = t.position().xy();
        s->syncedAngle = t.eulerAngles().z;
        def.position = ToB2(s->syncedPos);
        def.angle = Rad(s->syncedAngle);
        // ownBody marks a body that FreeColliderSlot must destroy with the slot; a body shared
        // with a Rigidbody2D leaves it unset.
        s->ownBody = s->body = world_.CreateBody(&def);
    }
    c.slot_ = s;
    c.world_ = this;
    // Comes last because it reads the slot's owner, rb and body.
    RebuildShape(*s);
}

// Turns the collider's shape into a solver shape in the body's frame, then either updates the live
// fixture or replaces it. The slot must have an owner and a body.
void PhysicsWorld2D::RebuildShape(ColliderSlot& s) {
    Collider2D& c = *s.owner;
    ComputeFrame(c, s.rb, s.frame);
    ShapeDesc d = c.Shape();
    const Affine2& f = s.frame;
    auto map = [&](Vec2 p) { return ToB2(f.Apply(p)); };

    b2CircleShape circle;
    b2PolygonShape poly;
    b2ChainShape chain;
    b2EdgeShape edge;
    b2Shape* shape = nullptr;
    if (d.kind == ShapeDesc::Kind::Circle) {
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
        // (2, 3) becomes 1.5 before the division by upm_.
        float sx = std::sqrt(f.a * f.a + f.b * f.b), sy = std::sqrt(f.c * f.c + f.d * f.d);
        circle.m_p = map(d.center);
        circle.m_radius = d.radius * std::max(sx, sy) / upm_;
        if (circle.m_radius >= kMinExtent * 0.5f) shape = &circle;
    } else if (d.kind == ShapeDesc::Kind::Polygon) {
        b2Vec2 v[b2_maxPolygonVertices];
        // Points beyond the solver's vertex limit are dropped.
        int n = int(std::min<std::size_t>(d.points.size(), b2_maxPolygonVertices));
        b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (int i = 0; i < n; ++i) {
            v[i] = map(d.points[std::size_t(i)]);
            lo = b2Min(lo, v[i]);
            hi = b2Max(hi, v[i]);
        }
        // The solver rejects slivers; so do we, before it asserts.
        float area = 0;
        // Sums a fan of triangles from the first point, giving twice the signed area; a unit
        // square sums to 2 and halves to 1. The sign is dropped below because a mirroring scale
        // reverses the winding.
        for (int i = 0; i < n; ++i) area += b2Cross(v[i] - v[0], v[(i + 1) % n] - v[0]);
        if (n >= 3 && hi.x - lo.x >= kMinExtent && hi.y - lo.y >= kMinExtent &&
            std::fabs(area) * 0.5f >= kMinExtent * kMinExtent) {
            poly.Set(v, n);
            shape = &poly;
        }
    } else {
        std::vector<b2Vec2> v;
        for (Vec2 p : d.points) {
            b2Vec2 q = map(p);
            // Chains must not contain nearly coincident neighbours, so points too close to the
            // last kept one are skipped.
            if (v.empty() || b2DistanceSquared(v.back(), q) > kMinExtent * kMinExtent) v.push_back(q);
        }
        // A loop whose last point repeats the first would close with a segment of almost no
        // length.
        if (d.loop && v.size() >= 2 && b2DistanceSquared(v.front(), v.back()) <= kMinExtent * kMinExtent) v.pop_back();
        if (v.size() == 2 && !d.loop) {
            edge.SetTwoSided(v[0], v[1]);
            shape = &edge;
        } else if (v.size() >= 3) {
            // Solver chains collide on one side only. Walking the strip there and back as one
            // loop gives every segment both sides (hollow boxes hold what is inside them) and
            // keeps the smooth joints between segments.
            // Open p0..pn: p0..pn, pn-1..p1 (closing p1 → p0). Loop: p0..pn, p0, pn..p1.
            std::vector<b2Vec2> both = v;
            if (d.loop) both.push_back(v.front());
            // Open p0, p1, p2 becomes p0, p1, p2, p1. As a loop it becomes p0, p1, p2, p0, p2, p1.
            // The size is at least 3 here, so the unsigned subtraction cannot wrap.
            for (std::size_t i = d.loop ? v.size() - 1 : v.size() - 2; i >= 1; --i) both.push_back(v[i]);
            chain.CreateLoop(both.data(), int(both.size()));
            shape = &chain;
        }
    }
    if (!shape) {
        // Only the fixture goes; the slot stays, so a later rebuild can bring the collider back.
        DestroyFixture(s);
        return;
    }
    // Same kind of shape: change it in place so running contacts survive a scale tween.
    if (s.fixture && s.fixture->GetType() == shape->GetType() && shape->GetType() != b2Shape::e_chain) {
        b2Shape* live = s.fixture->GetShape();
        if (shape == &circle) *static_cast<b2CircleShape*>(live) = circle;
        else if (shape == &poly) *static_cast<b2PolygonShape*>(live) = poly;
        else *static_cast<b2EdgeShape*>(live) = edge;
        if (s.rb) ApplyMass(*s.rb);
        s.body->SetTransform(s.body->GetPosition(), s.body->GetAngle());  // refreshes the broad phase
        s.body->SetAwake(true);
        return;
    }
    // Replacing the fixture ends its contacts. Pairs still in pairs_ get their exits through
    // EndContact, and new enters follow if the shapes still touch.
    DestroyFixture(s);
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = c.density();
    fd.friction = c.friction();
    fd.restitution = c.bounciness();
    fd.isSensor = c.isTrigger();
    // Ties the fixture to its slot, so the slot must stay alive as long as the fixture does.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    // The solver clones the shape, so the local shape objects may go out of scope.
    s.fixture = s.body->CreateFixture(&fd);
    if (s.rb) ApplyMass(*s.rb);
    s.body->SetAwake(true);
}

void PhysicsWorld2D::DestroyFixture(ColliderSlot& s) {
    if (!s.fixture) return;
    s.body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    if (s.rb) ApplyMass(*s.rb);
}

// With hooks false the exits are dropped; with collect they go to the caller, who delivers them
// later; otherwise they are delivered here, after the collider is detached, so a hook can attach
// it again.
void PhysicsWorld2D::ReleaseCollider(Collider2D& c, bool hooks, std::vector<ContactEvent>* collect) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    std::vector<ContactEvent> exits;
    if (s->fixture) TakeExits(s->body, s->fixture, !hooks ? nullptr : collect ? collect : &exits);
    c.slot_ = nullptr;
    c.world_ = nullptr;
    s->owner = nullptr;
    RunOrDefer([this, s] { FreeColliderSlot(s); });
    DeliverExits(exits);
}

// The order matters: the fixture is destroyed while its body still exists, and the slot is deleted
// only after it has left the list.
void PhysicsWorld2D::FreeColliderSlot(ColliderSlot* s) {
    if (s->rb && !s->rb->owner) s->rb = nullptr;  // its body goes too; no mass to update
    DestroyFixture(*s);
    if (s->ownBody) world_.DestroyBody(s->ownBody);
    SwapRemove(colliders_, s);
    delete s;
}

// Destroying a body also frees its fixtures. Clearing the pointer makes a later DestroyFixture on
// this slot do nothing.
void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (ColliderSlot* s = SlotOf(fixture)) s->fixture = nullptr;
}

// ---- joints ----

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

// Returns true only when a solver joint now exists. An unset connected body means the joint hangs
// on the world's ground body, unless wantsConnected_ says that a partner is still expected.
bool PhysicsWorld2D::TryBuildJoint(JointSlot& s) {
    Joint2D& j = *s.owner;
    Rigidbody2D* self = j.gameObject().GetComponent<Rigidbody2D>();
    if (!self) {
        if (!s.warned) Log::Warning("Joint on '" + j.gameObject().name() + "' needs a Rigidbody2D on its object");
        s.warned = true;
        return false;
    }
    if (!self->slot_ || self->world_ != this) return false;
    if (j.wantsConnected_ && !j.connectedBody()) return false;
    b2Body* other = ground();
    if (Rigidbody2D* c = j.connectedBody()) {
        if (!c->slot_ || c->world_ != this) return false;
        other = c->slot_->body;
    }
    // Catches a connected body equal to the joint's own, since a solver joint needs two different
    // bodies.
    if (other == self->slot_->body) {
        if (!s.warned) Log::Warning("Joint on '" + j.gameObject().name() + "' connects a body to itself; ignored");
        s.warned = true;
        return false;
    }
    JointBuilder b(*this, j, self->slot_->body, other);
    j.Build(b);
    s.joint = b.created;
    // The solver hands back only its own joint when a body takes it along; this pointer leads
    // SayGoodbye to the slot.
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
    // The solver joint may already be gone with one of its bodies, so it is tested when the work
    // runs and not when it is requested.
    RunOrDefer([this, s] {
        if (s->joint) world_.DestroyJoint(s->joint);
        SwapRemove(joints_, s);
        delete s;
    });
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    auto* s = reinterpret_cast<JointSlot*>(joint->GetUserData().pointer);
    if (!s) return;
    s->joint = nullptr;
    if (s->owner) s->owner->jointLive_ = false;
}

b2Vec2 JointBuilder::SelfAnchor() const { return world.ToB2(joint.anchor_); }

// Must run before Create, which sets configured_ and so ends the automatic placement. The own
// anchor is taken to world space and then into the other body's local space, so both anchors start
// at the same point.
b2Vec2 JointBuilder::OtherAnchor() const {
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
