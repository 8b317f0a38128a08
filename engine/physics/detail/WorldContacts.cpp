// Contact bookkeeping: the solver's callbacks only record; the hooks run after the step.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {
namespace {

// Copies the colliders out of the pair as references, so the event can still be delivered after
// its entry in pairs_ is erased. Points, normal and velocity stay at their defaults until
// ReadManifold fills them.
ContactEvent FromPair(b2Contact* c, const ContactPair& p, bool enter) {
    ContactEvent e;
    e.enter = enter;
    e.contact = c;
    e.a = p.a;
    e.b = p.b;
    e.trigger = p.trigger;
    return e;
}

// Components that hear about a collider's contacts: those on its object, and those on its
// body's object when that is another one.
template <class Fn>
void ForReceivers(Collider2D& c, Fn&& fn) {
    // Held as references because a hook called through fn may destroy either object; the loop
    // below tests the reference again before each component.
    Ref<GameObject> objects[2] = {Ref<GameObject>(&c.gameObject()), Ref<GameObject>()};
    // When collider and body share an object the second entry stays empty, otherwise its
    // components would be called twice.
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
        objects[1] = Ref<GameObject>(&rb->gameObject());
    for (auto& ref : objects) {
        // Walks by index and reads the size again on each turn, since a hook may add or remove
        // components and so invalidate iterators.
        for (std::size_t i = 0; ref && i < ref->components().size(); ++i) {
            Component* comp = ref->components()[i].get();
            if (comp->isActiveAndEnabled()) fn(*comp);
        }
    }
}

}  // namespace

// Returns a writable row of one table shared by all worlds, in which everything collides at first.
// An index outside 0..31 falls back to row 0, so layer 40 reads and writes the row of layer 0.
LayerMask2D& LayerMatrixRow(int layer) {
    static LayerMask2D rows[32] = {
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
        kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers};
    return rows[layer < 0 || layer > 31 ? 0 : layer];
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderSlot* a = SlotOf(fa);
    ColliderSlot* b = SlotOf(fb);
    // A released collider has its slot's owner cleared at once, while its fixture may live on
    // until deferred work runs. Refusing it here keeps such a fixture from making new contacts.
    if (!a || !b || !a->owner || !b->owner) return false;
    if (!ignoredPairs_.empty() && Ignored(a->owner, b->owner)) return false;
    // Layers outside the matrix collide with everything; without this test they would be looked up
    // in row 0.
    if (a->layer < 0 || a->layer > 31 || b->layer < 0 || b->layer > 31) return true;
    // Only the row of fixture A's layer is read, and the solver decides which fixture is A. A rule
    // between layers 3 and 5 therefore has to be set in both rows to hold in either order.
    return (LayerMatrixRow(a->layer) & LayerBit(b->layer)) != 0;
}

// Fills the event in solver units; Deliver converts them. With velocity false, relVelocity keeps
// its earlier value, which lets Dispatch refresh the points without losing the speed of impact.
void PhysicsWorld2D::ReadManifold(b2Contact* c, ContactEvent& e, bool velocity) const {
    const b2Manifold* m = c->GetManifold();
    e.count = m->pointCount;
    // Without points the world manifold has no usable normal, so the rest of the event keeps its
    // earlier values.
    if (e.count == 0) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    e.normal = wm.normal;
    for (int i = 0; i < e.count; ++i) {
        e.points[i] = wm.points[i];
        e.separations[i] = wm.separations[i];
        e.normalImpulses[i] = m->points[i].normalImpulse;
        e.tangentImpulses[i] = m->points[i].tangentImpulse;
    }
    if (velocity) {
        // Taken at the first contact point, so spin counts too. The result is B's velocity minus
        // A's, and Deliver relies on that order for its sign.
        b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(e.points[0]);
        b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(e.points[0]);
        e.relVelocity = vb - va;
    }
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    ColliderSlot* a = SlotOf(contact->GetFixtureA());
    ColliderSlot* b = SlotOf(contact->GetFixtureB());
    if (!a || !b || !a->owner || !b->owner) return;
    ContactPair p;
    p.a = Ref<Collider2D>(a->owner);
    p.b = Ref<Collider2D>(b->owner);
    // One sensor is enough to make the whole pair a trigger pair, which then gets the trigger
    // hooks and no manifold data.
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Marks the step of entry: PostSolve gathers impulses only during this step, and Dispatch
    // holds back the stay call until a later one.
    p.enteredStep = steps_;
    pairs_[contact] = p;
    ContactEvent e = FromPair(contact, p, true);
    // Before the solver: the velocities still say how hard the bodies met.
    if (!p.trigger) ReadManifold(contact, e, true);
    events_.push_back(std::move(e));
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    auto it = pairs_.find(contact);
    if (it == pairs_.end()) return;  // already reported (its collider left the world)
    events_.push_back(FromPair(contact, it->second, false));
    // Erased only after the event has copied the references. From here on the solver may reuse the
    // contact's address for another pair.
    pairs_.erase(it);
}

// Keeps the largest impulses of the step in which the pair met. The solver can report a contact
// more than once per step, for instance in its continuous pass, and a later, weaker report must
// not hide the impact. Tangent impulses are signed, so their size is compared: -3 after 2 leaves
// 3.
void PhysicsWorld2D::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    auto it = pairs_.find(contact);
    if (it == pairs_.end() || it->second.enteredStep != steps_) return;
    ContactPair& p = it->second;
    for (int i = 0; i < impulse->count && i < 2; ++i) {
        p.normalImpulses[i] = std::max(p.normalImpulses[i], impulse->normalImpulses[i]);
        p.tangentImpulses[i] = std::max(p.tangentImpulses[i], std::fabs(impulse->tangentImpulses[i]));
    }
}

// Runs the hooks for one finished step: first the recorded enters and exits in the order they
// happened, then a stay for each older pair that still touches. Flush comes last, after
// dispatching_ is cleared, when no loop here walks the contact list any more.
void PhysicsWorld2D::Dispatch() {
    dispatching_ = true;
    // The list is moved out so that events recorded while hooks run land in a fresh events_ and
    // cannot upset this loop.
    auto events = std::move(events_);
    events_.clear();
    for (auto& e : events) {
        if (e.enter && !e.trigger) {
            auto it = pairs_.find(e.contact);
            // The contact pointer may be dangling or reused, so it is followed only once pairs_
            // still knows it with the same two colliders. If the check fails, the event keeps what
            // BeginContact recorded.
            if (it != pairs_.end() && it->second.a == e.a && it->second.b == e.b && e.contact->IsTouching()) {
                ReadManifold(e.contact, e, false);  // points and impulses after the solve
                for (int i = 0; i < e.count; ++i) {
                    // The manifold holds the last impulse, the pair holds the peak. With a peak of
                    // 5 and a final value of 0.8 the hook sees 5.
                    e.normalImpulses[i] = std::max(e.normalImpulses[i], it->second.normalImpulses[i]);
                    e.tangentImpulses[i] = std::max(std::fabs(e.tangentImpulses[i]), it->second.tangentImpulses[i]);
                }
            }
        }
        Deliver(e, e.enter ? 0 : 2);
    }
    std::vector<ContactEvent> stays = std::move(staysScratch_);
    stays.clear();
    stays.reserve(pairs_.size());
    // Stays are gathered before any is delivered, because a hook may change the contact list
    // during the walk.
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        auto it = pairs_.find(c);
        // A pair that began in this step has just had its enter call, so its first stay comes with
        // the next step.
        if (it == pairs_.end() || it->second.enteredStep == steps_) continue;
        // One awake body is enough for a stay; a pair that is wholly asleep stays silent.
        if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake()) continue;
        ContactEvent e = FromPair(c, it->second, true);
        if (!e.trigger) ReadManifold(c, e, true);
        stays.push_back(std::move(e));
    }
    for (auto& e : stays) {
        auto it = pairs_.find(e.contact);
        if (it == pairs_.end() || !(it->second.a == e.a) || !(it->second.b == e.b)) continue;  // left meanwhile
        Deliver(e, 1);
    }
    stays.clear();
    // Hands the emptied buffer back so its capacity serves the next step.
    staysScratch_ = std::move(stays);
    dispatching_ = false;
    Flush();
}

// Calls the hooks on both sides, A's receivers first; kind is 0 for enter, 1 for stay and 2 for
// exit. If either collider is already gone, neither side hears of it.
void PhysicsWorld2D::Deliver(const ContactEvent& e, int kind) {
    // The event is the caller's own copy, untouched by hooks: its references stay valid.
    const Ref<Collider2D>& ra = e.a;
    const Ref<Collider2D>& rb = e.b;
    if (!ra || !rb) return;
    if (e.trigger) {
        auto call = [kind](Component& comp, Collider2D& other) {
            if (kind == 0) comp.OnTriggerEnter2D(other);
            else if (kind == 1) comp.OnTriggerStay2D(other);
            else comp.OnTriggerExit2D(other);
        };
        // Each call tests the other collider again, as the hook before it may have destroyed it.
        ForReceivers(*ra, [&](Component& comp) { if (rb) call(comp, *rb); });
        if (ra && rb) ForReceivers(*rb, [&](Component& comp) { if (ra) call(comp, *ra); });
        return;
    }
    // Builds the contact as self sees it. The solver's normal points from A to B; with a normal of
    // (0, 1), A (sign 1) gets (0, -1) and B (sign -1) gets (0, 1), so each normal points at its
    // receiver. Relative velocity becomes other minus self on both sides.
    auto view = [&](Collider2D& self, Collider2D& other, float sign) {
        Collision2D col;
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.attachedRigidbody();
        col.otherRigidbody = self.attachedRigidbody();
        col.gameObject = &other.gameObject();
        col.relativeVelocity = FromB2(e.relVelocity) * sign;
        // An exit carries no points, because the pair no longer touches.
        col.contactCount = kind == 2 ? 0 : e.count;
        for (int i = 0; i < col.contactCount; ++i) {
            ContactPoint2D& p = col.contacts[std::size_t(i)];
            p.point = FromB2(e.points[i]);
            p.normal = {-e.normal.x * sign, -e.normal.y * sign};
            p.separation = e.separations[i] * upm_;
            p.normalImpulse = e.normalImpulses[i] * upm_;
            p.tangentImpulse = e.tangentImpulses[i] * upm_;
        }
        return col;
    };
    auto call = [kind](Component& comp, const Collision2D& col) {
        if (kind == 0) comp.OnCollisionEnter2D(col);
        else if (kind == 1) comp.OnCollisionStay2D(col);
        else comp.OnCollisionExit2D(col);
    };
    // Fixture A sees the normal reversed (it points from the other side, B, towards A).
    Collision2D forA = view(*ra, *rb, 1.f);
    ForReceivers(*ra, [&](Component& comp) { if (rb) call(comp, forA); });
    if (!ra || !rb) return;
    // Built only after A's hooks have run and both references are tested again, because the view
    // holds plain pointers that those hooks could have made stale.
    Collision2D forB = view(*rb, *ra, -1.f);
    ForReceivers(*rb, [&](Component& comp) { if (ra) call(comp, forB); });
}

// Takes a body's pairs, or just those of one fixture, out of pairs_ before the solver drops the
// contacts. EndContact then finds no entry, so no exit is reported twice. With a null out the
// pairs vanish without any hook.
void PhysicsWorld2D::TakeExits(b2Body* body, b2Fixture* only, std::vector<ContactEvent>* out) {
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
        auto it = pairs_.find(c);
        if (it == pairs_.end()) continue;
        if (out) out->push_back(FromPair(c, it->second, false));
        pairs_.erase(it);
    }
}

void PhysicsWorld2D::DeliverExits(std::vector<ContactEvent>& exits) {
    for (auto& e : exits) Deliver(e, 2);
    exits.clear();
}

// Counts solver contacts, not distinct colliders: a chain touched on two segments gives two
// contacts, so the same collider can appear twice in out. Entries are appended to out without
// clearing it.
int PhysicsWorld2D::CountContacts(const b2Body* body, const b2Fixture* only, bool triggers, bool solids,
                                  std::vector<Collider2D*>* out) const {
    int n = 0;
    for (const b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
        const b2Contact* c = ce->contact;
        if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
        auto it = pairs_.find(c);
        if (it == pairs_.end()) continue;
        const ContactPair& p = it->second;
        if (p.trigger ? !triggers : !solids) continue;
        // With a fixture given, its own side is found by fixture, otherwise by body; the collider
        // on the opposite side is the one reported.
        bool mineIsA = only ? c->GetFixtureA() == only : c->GetFixtureA()->GetBody() == body;
        Collider2D* other = mineIsA ? p.b.get() : p.a.get();
        if (!other) continue;
        ++n;
        if (out) out->push_back(other);
    }
    return n;
}

bool PhysicsWorld2D::Touching(const b2Fixture* f, const Collider2D& other) const {
    std::vector<Collider2D*> list;
    CountContacts(f->GetBody(), f, true, true, &list);
    for (Collider2D* c : list)
        if (c == &other) return true;
    return false;
}

bool PhysicsWorld2D::Ignored(const Collider2D* a, const Collider2D* b) const {
    for (auto& [x, y] : ignoredPairs_)
        if ((x.get() == a && y.get() == b) || (x.get() == b && y.get() == a)) return true;
    return false;
}

void PhysicsWorld2D::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
    // Removes the pair in either order and also entries whose collider is gone, so repeated calls
    // never pile up duplicates.
    std::erase_if(ignoredPairs_, [&](auto& p) {
        return !p.first || !p.second || (p.first.get() == &a && p.second.get() == &b) ||
               (p.first.get() == &b && p.second.get() == &a);
    });
    if (ignore) ignoredPairs_.emplace_back(Ref<Collider2D>(&a), Ref<Collider2D>(&b));
    for (Collider2D* c : {&a, &b})
        if (c->slot_ && c->slot_->fixture) {
            // Refilter makes the solver ask ShouldCollide again for contacts that already exist;
            // without it the change would reach only new ones. Waking the body lets a resting pair
            // react.
            c->slot_->fixture->Refilter();
            c->slot_->body->SetAwake(true);
        }
}

int PhysicsWorld2D::pairCount(bool triggers) const {
    int n = 0;
    for (auto& [c, p] : pairs_)
        if (p.trigger == triggers) ++n;
    return n;
}

}  // namespace engine::detail
