#pragma once
// Base of the 2-D joints. A joint sits on an object with a Rigidbody2D and ties that body to
// `connectedBody`, or to a fixed point of the world when there is none. Anchors are in the
// bodies' local spaces (world units); with `autoConfigureConnectedAnchor` the connected
// anchor is taken where `anchor` lies when the joint is made.
//
// The joint exists while both bodies are in the world; it is made again when a missing body
// comes back. Deactivating the object keeps it, inactive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
namespace detail {
class PhysicsWorld2D;
class JointBuilder;
struct JointSlot;
}  // namespace detail

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 local);
    // Local to the connected body, or a world point when there is none.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 p);
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    // The joint removes itself (the component is destroyed) once its reaction force exceeds
    // this after a step.
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float f) { breakForce_ = f; }

    bool inWorld() const { return slot_ != nullptr && jointLive_; }
    Rigidbody2D* attachedRigidbody() const;
    Vec2 reactionForce() const;   // kg·unit/s² from the last step
    float reactionTorque() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Creates the solver joint; subclasses fill their definition in.
    virtual void Build(detail::JointBuilder& b) = 0;
    // Pushes changed settings into a live joint.
    void Changed();
    void* nativeJoint() const;  // the solver's joint while inWorld(), for the subclasses' .cpp
    float unitsPerMetre() const;
    // False until the first build: auto-configured values are taken then, and kept.
    bool configured() const { return configured_; }

private:
    friend class detail::PhysicsWorld2D;
    friend class detail::JointBuilder;
    void Release();

    Ref<Rigidbody2D> connected_;
    bool wantsConnected_ = false;  // a connected body was set: once it is gone, so is the joint
    Vec2 anchor_, connectedAnchor_;
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float breakForce_ = kInfiniteDistance;
    detail::JointSlot* slot_ = nullptr;
    detail::PhysicsWorld2D* world_ = nullptr;
    bool jointLive_ = false;
    bool configured_ = false;  // auto anchors resolved by the first build
};

}  // namespace engine
