/*
 * Keeps one Box2D world per scene and advances them on the engine's fixed step. A step copies
 * moved transforms into the solver, runs it, writes awake bodies back, breaks overloaded joints
 * and then dispatches contact events, in that order. Components point to slots that the world
 * owns; a slot whose owner is null has been released and is skipped. Worlds whose scene is neither
 * active nor the kept one are closed on the next lookup or step, after handing over their live
 * components.
 */
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::detail {
namespace {

// worlds[i] belongs to the scene ids[i], so both vectors are pushed and erased together.
struct Registry {
    std::vector<std::unique_ptr<PhysicsWorld2D>> worlds;
    std::vector<std::uint64_t> ids;
    bool hooked = false;
};

// Never destroyed: components may release their shapes while the process exits.
Registry& R() {
    static Registry& r = *new Registry;
    return r;
}

// Worlds of scenes that are gone hand their live components over to the worlds of the
// scenes those objects are in now (objects kept across a load), then close.
void Prune() {
    std::uint64_t active = SceneManager::activeScene().id();
    std::uint64_t keep = SceneManager::dontDestroyOnLoadScene().id();
    for (std::size_t i = 0; i < R().worlds.size();) {
        if (R().ids[i] == active || R().ids[i] == keep) {
            ++i;
            continue;
        }
        // Taken out of the registry before Migrate, because Migrate looks up worlds and so
        // re-enters Prune, which would otherwise find this one again. It is destroyed at the end
        // of this pass, and i stays put since the next world has slid into its place.
        std::unique_ptr<PhysicsWorld2D> dead = std::move(R().worlds[i]);
        R().worlds.erase(R().worlds.begin() + std::ptrdiff_t(i));
        R().ids.erase(R().ids.begin() + std::ptrdiff_t(i));
        dead->Migrate();
    }
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(std::uint64_t sceneId) : sceneId_(sceneId), world_(b2Vec2(0, -9.81f)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The solver frees its own bodies; the slots are ours. Owners were detached by Migrate.
    world_.SetContactListener(nullptr);
    world_.SetDestructionListener(nullptr);
    for (auto* s : bodies_) delete s;
    for (auto* s : colliders_) delete s;
    for (auto* s : joints_) delete s;
}

// Returns null where Get would create a world. It prunes first, so a lookup can destroy other
// worlds: do not hold a world pointer across a scene change.
PhysicsWorld2D* PhysicsWorld2D::Find(const Scene* scene) {
    if (!scene) scene = &SceneManager::activeScene();
    Prune();
    for (std::size_t i = 0; i < R().ids.size(); ++i)
        if (R().ids[i] == scene->id()) return R().worlds[i].get();
    return nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Get(const Scene* scene) {
    if (!scene) scene = &SceneManager::activeScene();
    if (PhysicsWorld2D* w = Find(scene)) return *w;
    if (!R().hooked) {
        R().hooked = true;
        World::onFixedStep().AddListener([] { StepAll(); });
    }
    R().worlds.push_back(std::make_unique<PhysicsWorld2D>(scene->id()));
    R().ids.push_back(scene->id());
    return *R().worlds.back();
}

PhysicsWorld2D& PhysicsWorld2D::For(const GameObject& g) { return Get(g.scene()); }

void PhysicsWorld2D::StepAll() {
    Prune();
    float dt = Time::fixedDeltaTime();
    // Walked by index because a step can lead to a new world being made, and push_back may move
    // the vector's storage.
    for (std::size_t i = 0; i < R().worlds.size(); ++i) R().worlds[i]->Step(dt);
}

void PhysicsWorld2D::RefilterAll() {
    for (auto& w : R().worlds)
        for (auto* s : w->colliders_)
            if (s->fixture) {
                // Refilter only marks the contacts; the pairs are judged again in the next solver
                // step.
                s->fixture->Refilter();
                s->body->SetAwake(true);
            }
}

// A default b2BodyDef is a static body at the origin. It has no slot, so the sync passes do not
// touch it.
b2Body* PhysicsWorld2D::ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_.CreateBody(&def);
    }
    return ground_;
}

// A deferred fn runs later, in Flush, so whatever it captures must still be valid then.
void PhysicsWorld2D::RunOrDefer(std::function<void()> fn) {
    if (dispatching_) deferred_.push_back(std::move(fn));
    else fn();
}

void PhysicsWorld2D::Flush() {
    while (!deferred_.empty()) {
        // The batch is moved out first, since an op may queue more while it runs; the outer loop
        // then picks those up.
        auto ops = std::move(deferred_);
        deferred_.clear();
        for (auto& op : ops) op();
    }
}

void PhysicsWorld2D::Step(float dt) {
    SyncIn(dt);
    ++steps_;  // contacts that begin now carry this step's number
    world_.Step(dt, velocityIterations_, positionIterations_);
    SyncOut();
    CheckBreaks(dt);
    Dispatch();
}

void PhysicsWorld2D::SyncBodyFromTransform(BodySlot& s) {
    const Transform& t = s.owner->transform();
    Vec2 pos = t.position().xy();
    float angle = t.eulerAngles().z;
    // Without this early return the body would be teleported and woken every step and could never
    // sleep.
    if (pos == s.syncedPos && angle == s.syncedAngle) return;
    s.syncedPos = pos;
    s.syncedAngle = angle;
    s.body->SetTransform(ToB2(pos), Rad(angle));
    s.body->SetAwake(true);
}

void PhysicsWorld2D::SyncIn(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& s = *bodies_[i];
        if (!s.owner) continue;
        SyncBodyFromTransform(s);
        // Read after the transform sync, so a frozen axis returns to where code last placed the
        // body.
        s.frozenPos = s.body->GetPosition();
        if (s.moveTarget || s.moveRotation) {
            s.savedVelocity = s.body->GetLinearVelocity();
            s.savedAngularVelocity = s.body->GetAngularVelocity();
            if (s.moveTarget) {
                b2Vec2 d = ToB2(s.targetPos) - s.body->GetPosition();
                // The velocity that covers the distance in one step: 0.5 m at dt 0.02 gives 25
                // m/s. The body sweeps towards the target and meets contacts on the way, and
                // SyncOut restores the saved velocity.
                s.body->SetLinearVelocity((1.f / dt) * d);
            }
            if (s.moveRotation) s.body->SetAngularVelocity((Rad(s.targetAngle) - s.body->GetAngle()) / dt);
            s.body->SetAwake(true);
        }
    }
    // Walked by index, since re-attaching below removes one slot and appends another, which would
    // break iterators.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& s = *colliders_[i];
        if (!s.owner) continue;
        Collider2D& c = *s.owner;
        int layer = c.gameObject().layer();
        if (layer != s.layer) {
            s.layer = layer;
            if (s.fixture) s.fixture->Refilter();
            s.body->SetAwake(true);  // a sleeping body would not notice the lost contact
        }
        if (c.transform().parent() != s.parent) {
            // Re-parented: it may belong to another body now. Its exits wait for this step's
            // hooks; nothing user-made may run while the slots are walked.
            ReleaseCollider(c, true, &events_);
            AttachCollider(c);
            continue;
        }
        if (s.ownBody) {
            const Transform& t = c.transform();
            Vec2 pos = t.position().xy();
            float angle = t.eulerAngles().z;
            if (pos != s.syncedPos || angle != s.syncedAngle) {
                s.syncedPos = pos;
                s.syncedAngle = angle;
                s.ownBody->SetTransform(ToB2(pos), Rad(angle));
            }
        }
        Affine2 frame;
        ComputeFrame(c, s.rb, frame);
        // The frame holds the scale and, for a collider on a child, its pose relative to the body,
        // so merely moving the body rebuilds nothing.
        if (!(frame == s.frame)) RebuildShape(s);
    }
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        JointSlot& s = *joints_[i];
        if (s.owner && !s.joint) TryBuildJoint(s);
    }
}

void PhysicsWorld2D::SyncOut() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& s = *bodies_[i];
        if (!s.owner || !s.body->IsEnabled()) continue;
        b2Body* b = s.body;
        if (b->GetType() == b2_staticBody) continue;
        RigidbodyConstraints2D k = s.owner->constraints();
        bool fx = HasFlag(k, RigidbodyConstraints2D::FreezePositionX);
        bool fy = HasFlag(k, RigidbodyConstraints2D::FreezePositionY);
        // Box2D can lock rotation but not a single axis, so the movement is undone afterwards: a
        // body frozen at x = 3 and pushed to 3.2 goes back to 3 with v.x = 0, while y keeps its
        // result.
        if (fx || fy) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) p.x = s.frozenPos.x, v.x = 0;
            if (fy) p.y = s.frozenPos.y, v.y = 0;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        if (s.moveTarget || s.moveRotation) {
            // Without this the body would coast on at the speed that carried it to the target.
            if (s.moveTarget) b->SetLinearVelocity(s.savedVelocity);
            if (s.moveRotation) b->SetAngularVelocity(s.savedAngularVelocity);
            s.moveTarget = s.moveRotation = false;
        }
        // Tested only after the steps above, which sleeping bodies need too.
        if (!b->IsAwake()) continue;
        Transform& t = s.owner->transform();
        // The solver knows x, y and one angle, so z and the other two Euler angles are kept from
        // the transform.
        Vec3 p = t.position();
        Vec2 bp = FromB2(b->GetPosition());
        t.SetPosition({bp.x, bp.y, p.z});
        Vec3 e = t.eulerAngles();
        e.z = Deg(b->GetAngle());
        t.SetEulerAngles(e);
        // Read back from the transform rather than taken from the body, so rounding or angle
        // wrapping in the setters does not look like a move in the next SyncIn.
        s.syncedPos = t.position().xy();
        s.syncedAngle = t.eulerAngles().z;
    }
}

void PhysicsWorld2D::CheckBreaks(float dt) {
    std::vector<Ref<Joint2D>> broken;
    for (auto* s : joints_) {
        if (!s->owner || !s->joint || !(s->owner->breakForce() < kInfiniteDistance)) continue;
        // The solver stores impulses, hence 1/dt: 0.2 N·s at dt 0.02 is 10 N, and with 100 units
        // per metre that compares as 1000 kg·unit/s².
        float force = s->joint->GetReactionForce(1.f / dt).Length() * upm_;
        if (force > s->owner->breakForce()) broken.emplace_back(s->owner);
    }
    // Released in a second pass, so joints_ is not walked while joints leave it.
    for (auto& j : broken) {
        if (!j) continue;
        Log::Info("Joint on '" + j->gameObject().name() + "' broke");
        j->Release();
        GameObject::Destroy(j.get());
    }
}

// Works in two passes. All owners are detached first, because the attach calls take a non-null
// slot_ to mean already attached; only then do they join their new worlds.
void PhysicsWorld2D::Migrate() {
    std::vector<Ref<Rigidbody2D>> rbs;
    std::vector<Ref<Collider2D>> cols;
    std::vector<Ref<Joint2D>> js;
    for (auto* s : bodies_) {
        if (!s->owner) continue;
        Rigidbody2D& rb = *s->owner;
        // Saved into the component's state because AttachBody fills the new body's definition from
        // it.
        rb.s_.velocity = FromB2(s->body->GetLinearVelocity());
        rb.s_.angularVelocity = s->body->GetAngularVelocity();
        rb.s_.awake = s->body->IsAwake();
        rb.slot_ = nullptr;
        rb.world_ = nullptr;
        rbs.emplace_back(&rb);
    }
    for (auto* s : colliders_) {
        if (!s->owner) continue;
        s->owner->slot_ = nullptr;
        s->owner->world_ = nullptr;
        cols.emplace_back(s->owner);
    }
    for (auto* s : joints_) {
        if (!s->owner) continue;
        s->owner->slot_ = nullptr;
        s->owner->world_ = nullptr;
        s->owner->jointLive_ = false;
        js.emplace_back(s->owner);
    }
    // Pairs and queued events are dropped here without exit hooks.
    pairs_.clear();
    events_.clear();
    // Owners attach to the worlds of their objects' current scenes once this one is gone;
    // the caller destroys it right after, so defer through the new worlds.
    for (auto& r : rbs)
        if (r && r->isActiveAndEnabled() && r->gameObject().scene()) For(r->gameObject()).AttachBody(*r);
    // AttachBody has already taken in the colliders below each body, so inWorld() filters those
    // out.
    for (auto& c : cols)
        if (c && c->isActiveAndEnabled() && !c->inWorld() && c->gameObject().scene())
            For(c->gameObject()).AttachCollider(*c);
    // Joints come last, when the bodies they connect have their slots.
    for (auto& j : js)
        if (j && j->isActiveAndEnabled() && j->gameObject().scene()) For(j->gameObject()).AttachJoint(*j);
}

}  // namespace engine::detail
