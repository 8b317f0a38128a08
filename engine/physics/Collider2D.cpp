/*
 * Connects a collider component to its fixture in the physics world. Enabling attaches it;
 * disabling or destroying releases it. Setters store their value first and touch the world only
 * when attached, and queries have a fallback for when there is no fixture. Changes that rebuild or
 * attach go through RunOrDefer, so their lambdas hold a Ref and test the collider's state again
 * when they run.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

using detail::PhysicsWorld2D;

// The derived class is already destroyed here, so no hooks are requested, unlike in OnDisable and
// OnDestroy.
Collider2D::~Collider2D() { Release(false); }

void Collider2D::OnEnable() {
    // If this is deferred, the collider may have been destroyed or disabled meanwhile, hence both
    // checks inside.
    PhysicsWorld2D::For(gameObject()).RunOrDefer([self = Ref<Collider2D>(this)] {
        if (self && self->isActiveAndEnabled()) PhysicsWorld2D::For(self->gameObject()).AttachCollider(*self);
    });
}

void Collider2D::OnDisable() { Release(true); }
void Collider2D::OnDestroy() { Release(true); }

void Collider2D::Release(bool hooks) {
    if (world_) world_->ReleaseCollider(*this, hooks);
}

void Collider2D::ShapeChanged() {
    if (!world_) return;
    // A new shape drops the old one's contacts: never while hooks walk them.
    world_->RunOrDefer([self = Ref<Collider2D>(this)] {
        if (self && self->slot_) self->world_->RebuildShape(*self->slot_);
    });
}

void Collider2D::PushMaterial() {
    if (!slot_ || !slot_->fixture) return;
    b2Fixture* f = slot_->fixture;
    f->SetFriction(friction_);
    f->SetRestitution(bounciness_);
    // Running contacts mixed the old values when they began.
    for (b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        // The list belongs to the body and also holds contacts of its other fixtures.
        if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
        // Mixes the value again from what both fixtures hold now.
        c->ResetFriction();
        c->ResetRestitution();
    }
}

void Collider2D::SetTrigger(bool on) {
    // Setting the same value again must not end and restart running contacts.
    if (trigger_ == on) return;
    trigger_ = on;
    if (!world_) return;
    // Rebuilt so that running contacts end and start again as the new kind.
    world_->RunOrDefer([self = Ref<Collider2D>(this)] {
        if (!self || !self->slot_) return;
        // The release is asked to run hooks, which may destroy or disable this collider. The world
        // and a second Ref are therefore taken beforehand, and the state is tested again before
        // attaching.
        Ref<Collider2D> keep = self;
        PhysicsWorld2D& w = *self->world_;
        w.ReleaseCollider(*self, true);
        if (keep && keep->isActiveAndEnabled()) w.AttachCollider(*keep);
    });
}

void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::SetFriction(float f) {
    friction_ = f < 0 ? 0 : f;
    PushMaterial();
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = Mathf::Clamp01(b);
    PushMaterial();
}

void Collider2D::SetDensity(float d) {
    density_ = d < 0 ? 0 : d;
    if (!slot_ || !slot_->fixture) return;
    // Box2D does not update a body's mass when a fixture's density changes, so the mass is applied
    // separately.
    slot_->fixture->SetDensity(density_);
    if (slot_->rb) world_->ApplyMass(*slot_->rb);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Once attached, the slot decides, and null means no rigid body. Before that, the object and
    // its parents are searched.
    if (slot_) return slot_->rb ? slot_->rb->owner : nullptr;
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return slot_ && slot_->fixture && slot_->fixture->TestPoint(world_->ToB2(worldPoint));
}

Bounds2D Collider2D::bounds() const {
    // Without a fixture the result is a box of zero size at the transform's position.
    if (!slot_ || !slot_->fixture) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB tight;
    const b2Transform& xf = slot_->body->GetTransform();
    slot_->fixture->GetShape()->ComputeAABB(&tight, xf, 0);
    // A Box2D chain has one child per edge, so their boxes are merged. A circle or polygon has a
    // single child and skips the loop.
    for (int i = 1; i < slot_->fixture->GetShape()->GetChildCount(); ++i) {
        b2AABB child;
        slot_->fixture->GetShape()->ComputeAABB(&child, xf, i);
        tight.Combine(child);
    }
    return {world_->FromB2(tight.lowerBound), world_->FromB2(tight.upperBound)};
}

int Collider2D::contactCount() const {
    if (!slot_ || !slot_->fixture) return 0;
    // The null list asks for the count alone; GetContacts makes the same call with a list to fill.
    return world_->CountContacts(slot_->body, slot_->fixture, true, true, nullptr);
}

void Collider2D::GetContacts(std::vector<Collider2D*>& out) const {
    if (slot_ && slot_->fixture) world_->CountContacts(slot_->body, slot_->fixture, true, true, &out);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return slot_ && slot_->fixture && world_->Touching(slot_->fixture, other);
}

bool Collider2D::IsTouchingLayers(LayerMask2D mask) const {
    std::vector<Collider2D*> list;
    // Without a fixture the list stays empty and the answer is false.
    GetContacts(list);
    for (Collider2D* c : list)
        if (mask & LayerBit(c->gameObject().layer())) return true;
    return false;
}

}  // namespace engine
