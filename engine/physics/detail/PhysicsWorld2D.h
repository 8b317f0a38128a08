#pragma once
// Internal to engine/physics: the solver world of one scene. Only this folder's .cpp files
// include it (it pulls in Box2D).
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class GameObject;
class Physics2D;
class Scene;
class Transform;
}  // namespace engine

namespace engine::detail {

struct Affine2 {  // p' = m · p + t
    float a = 1, b = 0, c = 0, d = 1;  // column-major 2×2: (a c; b d)
    Vec2 t;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    float Det() const { return a * d - b * c; }
    bool operator==(const Affine2&) const = default;
};

struct BodySlot {
    Rigidbody2D* owner = nullptr;  // null once released
    b2Body* body = nullptr;
    Vec2 syncedPos;      // the transform's pose as last written or read by the world
    float syncedAngle = 0;
    bool moveTarget = false, moveRotation = false;
    Vec2 targetPos;
    float targetAngle = 0;
    b2Vec2 savedVelocity;
    float savedAngularVelocity = 0;
    b2Vec2 frozenPos;
    std::size_t index = 0;
};

struct ColliderSlot {
    Collider2D* owner = nullptr;  // null once released
    b2Body* body = nullptr;       // the fixture's body: the rigidbody's or `ownBody`
    BodySlot* rb = nullptr;
    b2Body* ownBody = nullptr;    // static body of a collider without a rigidbody
    b2Fixture* fixture = nullptr; // null while the scaled shape is degenerate
    const Transform* parent = nullptr;  // re-attach when the object is re-parented
    Affine2 frame;                // collider space → body space at the last build
    int layer = 0;
    Vec2 syncedPos;               // own static body only
    float syncedAngle = 0;
    std::size_t index = 0;
};

struct JointSlot {
    Joint2D* owner = nullptr;
    b2Joint* joint = nullptr;
    bool warned = false;  // a joint that cannot be made is retried every step, logged once
    std::size_t index = 0;
};

// A touching (or, with a sensor, overlapping) pair as the world last saw it.
struct ContactPair {
    Ref<Collider2D> a, b;  // the colliders of fixture A and fixture B
    bool trigger = false;
    std::int64_t enteredStep = -1;
    // Largest impulses of the step it began in (a first touch inside a sub-step leaves none
    // in the manifold).
    float normalImpulses[2] = {0, 0}, tangentImpulses[2] = {0, 0};
};

struct ContactEvent {
    bool enter = true;
    b2Contact* contact = nullptr;
    Ref<Collider2D> a, b;
    bool trigger = false;
    // Taken when the contact began (from A's side: normal A → B, velocity of B minus A).
    int count = 0;
    b2Vec2 points[2];
    float separations[2] = {0, 0};
    float normalImpulses[2] = {0, 0}, tangentImpulses[2] = {0, 0};
    b2Vec2 normal;
    b2Vec2 relVelocity;
};

class PhysicsWorld2D final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit PhysicsWorld2D(std::uint64_t sceneId);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world of an object's scene / of a scene (null: the active one), made on first use.
    static PhysicsWorld2D& For(const GameObject& g);
    static PhysicsWorld2D& Get(const Scene* scene);
    static PhysicsWorld2D* Find(const Scene* scene);
    static void StepAll();
    static void RefilterAll();  // after a layer-matrix change
    // Hands live components to the worlds of their objects' scenes before this one closes.
    void Migrate();

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }
    float upm() const { return upm_; }
    void SetUpm(float u) { upm_ = u; }
    b2Vec2 ToB2(Vec2 v) const { return {v.x / upm_, v.y / upm_}; }
    Vec2 FromB2(b2Vec2 v) const { return {v.x * upm_, v.y * upm_}; }
    void SetIterations(int v, int p) { velocityIterations_ = v; positionIterations_ = p; }
    std::int64_t steps() const { return steps_; }
    b2Body* ground();

    // Runs now, or after the contact hooks when they are being delivered.
    void RunOrDefer(std::function<void()> fn);
    bool dispatching() const { return dispatching_; }

    // Bodies.
    void AttachBody(Rigidbody2D& rb);
    void DisableBody(Rigidbody2D& rb);
    void ReleaseBody(Rigidbody2D& rb, bool hooks);
    void ApplyMass(BodySlot& s);
    // Teleports the body to its transform when code moved that (and wakes it).
    void SyncBodyFromTransform(BodySlot& s);
    // Colliders.
    void AttachCollider(Collider2D& c);
    // `collect`: the exits it causes are added there for the caller to deliver (or to the
    // next dispatch, when it is the world's queue); without it they are delivered at the end.
    void ReleaseCollider(Collider2D& c, bool hooks, std::vector<ContactEvent>* collect = nullptr);
    void RebuildShape(ColliderSlot& s);
    // Joints.
    void AttachJoint(Joint2D& j);
    void ReleaseJoint(Joint2D& j);
    bool TryBuildJoint(JointSlot& s);

    // Contacts.
    int CountContacts(const b2Body* body, const b2Fixture* only, bool triggers, bool solids,
                      std::vector<Collider2D*>* out) const;
    bool Touching(const b2Fixture* f, const Collider2D& other) const;
    int pairCount(bool triggers) const;
    void SetIgnored(Collider2D& a, Collider2D& b, bool ignore);
    bool Ignored(const Collider2D* a, const Collider2D* b) const;
    const std::vector<BodySlot*>& bodies() const { return bodies_; }
    const std::vector<ColliderSlot*>& colliders() const { return colliders_; }
    const std::vector<JointSlot*>& joints() const { return joints_; }

    static ColliderSlot* SlotOf(const b2Fixture* f) {
        return reinterpret_cast<ColliderSlot*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }

private:
    // b2ContactListener / b2ContactFilter / b2DestructionListener, called by the solver.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void Step(float dt);
    void SyncIn(float dt);
    void SyncOut();
    void CheckBreaks(float dt);
    void Dispatch();
    void Flush();
    // Ends the pairs of `only` (or of every fixture of `body`); their exits go to `out`.
    // Callers deliver them once their own bookkeeping is done, since a hook may destroy
    // anything, the caller's object included.
    void TakeExits(b2Body* body, b2Fixture* only, std::vector<ContactEvent>* out);
    void DeliverExits(std::vector<ContactEvent>& exits);
    void Deliver(const ContactEvent& e, int kind);  // 0 enter, 1 stay, 2 exit
    void ReadManifold(b2Contact* c, ContactEvent& e, bool velocity) const;

    ColliderSlot* NewColliderSlot(Collider2D& c);
    void FreeColliderSlot(ColliderSlot* s);
    void DestroyFixture(ColliderSlot& s);
    bool ComputeFrame(const Collider2D& c, const BodySlot* rb, Affine2& out) const;

    std::uint64_t sceneId_;
    float upm_ = 1;
    int velocityIterations_ = 8, positionIterations_ = 3;
    b2World world_;
    b2Body* ground_ = nullptr;
    std::int64_t steps_ = 0;
    bool dispatching_ = false;
    std::vector<std::function<void()>> deferred_;
    std::vector<BodySlot*> bodies_;
    std::vector<ColliderSlot*> colliders_;
    std::vector<JointSlot*> joints_;
    std::unordered_map<const b2Contact*, ContactPair> pairs_;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ignoredPairs_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> staysScratch_;  // reused each step: steady contact allocates nothing

    friend class engine::Physics2D;
};

// Builds a joint's solver definition for Joint2D subclasses.
class JointBuilder {
public:
    JointBuilder(PhysicsWorld2D& w, Joint2D& j, b2Body* self, b2Body* other)
        : world(w), joint(j), selfBody(self), otherBody(other) {}
    PhysicsWorld2D& world;
    Joint2D& joint;
    b2Body* selfBody;   // this object's body
    b2Body* otherBody;  // the connected body, or the world's ground
    b2Joint* created = nullptr;
    // Anchors as solver points: this body's anchor and the connected one (local to each).
    b2Vec2 SelfAnchor() const;
    b2Vec2 OtherAnchor() const;
    void Create(b2JointDef& def);
};

// The layer collision matrix (one for the game): bit j of entry i says layers i and j meet.
LayerMask2D& LayerMatrixRow(int layer);

// Removes a slot from its world list in O(1); the list order stays deterministic.
template <class T>
void SwapRemove(std::vector<T*>& list, T* s) {
    std::size_t i = s->index;
    list[i] = list.back();
    list[i]->index = i;
    list.pop_back();
}

inline b2BodyType NativeType(RigidbodyType2D t) {
    return t == RigidbodyType2D::Kinematic ? b2_kinematicBody : t == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
}

inline float Deg(float rad) { return rad * Mathf::Rad2Deg; }
inline float Rad(float deg) { return deg * Mathf::Deg2Rad; }

}  // namespace engine::detail
