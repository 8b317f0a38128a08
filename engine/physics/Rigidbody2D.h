#pragma once
// A body the solver moves. Colliders on this object and its children (down to the next
// Rigidbody2D) attach to it. Its GameObject's Transform and the body stay in sync: moving
// the transform by code teleports the body at the next step, and after each step the
// transform takes the body's position and Z rotation.
//
// Deactivating the object takes the body out of the world (its joints stay, inactive) and
// keeps its velocity for re-activation; destroying the component turns its colliders back
// into static ones. Changes made inside a contact hook take effect after the step.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
namespace detail {
class PhysicsWorld2D;
struct BodySlot;
}  // namespace detail

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return s_.type; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return s_.type == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Pose as the solver sees it (the transform's after a step).
    Vec2 position() const;
    float rotation() const;  // degrees
    // Teleports body and transform now (moving the transform alone takes effect at the next
    // step); contacts update at the next step.
    void SetPosition(Vec2 p);
    void SetRotation(float degrees);

    Vec2 velocity() const;   // units/s
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees/s, counter-clockwise positive
    void SetAngularVelocity(float degPerSecond);

    // Linear and angular damping: v *= 1 / (1 + dt · drag) each step.
    float drag() const { return s_.drag; }
    void SetDrag(float d);
    float angularDrag() const { return s_.angularDrag; }
    void SetAngularDrag(float d);
    float gravityScale() const { return s_.gravityScale; }
    void SetGravityScale(float g);

    // A dynamic body weighs `mass` (default 1 kg) whatever its colliders' size; their shapes
    // give the centre of mass and the inertia, scaled to that mass. With auto mass the
    // colliders' density × area decides instead. Kinematic and static bodies report 0.
    float mass() const;
    void SetMass(float kg);  // > 0; ignored while auto mass is on
    bool useAutoMass() const { return s_.autoMass; }
    void SetUseAutoMass(bool on);
    float inertia() const;          // kg·unit²
    Vec2 worldCenterOfMass() const;

    // Continuous collision against other moving bodies (fast projectiles); static geometry
    // is always swept.
    bool isBullet() const { return s_.bullet; }
    void SetBullet(bool on);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();
    bool sleepingAllowed() const { return s_.sleepingAllowed; }
    void SetSleepingAllowed(bool on);

    bool freezeRotation() const { return HasFlag(s_.constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool on);
    RigidbodyConstraints2D constraints() const { return s_.constraints; }
    void SetConstraints(RigidbodyConstraints2D c);

    // False keeps the body out of the world (no contacts, no motion) with its state kept.
    bool simulated() const { return s_.simulated; }
    void SetSimulated(bool on);

    // Moves to the target over the next step, sweeping through the world and pushing what is
    // in the way (the way to drive kinematic bodies); the velocity is restored after it.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Solid colliders touching this body's colliders now (triggers not counted).
    int contactCount() const;
    void GetContacts(std::vector<Collider2D*>& out) const;
    bool IsTouching(const Collider2D& other) const;
    // "type=dynamic position=X,Y velocity=X,Y angularVelocity=A awake=1 drag=D contacts=N"
    std::string Describe() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Everything the body is made from, kept while it is out of the world.
    struct State {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        Vec2 velocity;
        float angularVelocity = 0;  // rad/s
        float drag = 0, angularDrag = 0.05f, gravityScale = 1;
        float mass = 1;
        bool autoMass = false;
        bool bullet = false, sleepingAllowed = true, awake = true, simulated = true;
        RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
        // Pushes asked for before the body exists, applied when it is made.
        Vec2 pendingImpulse, pendingForce;
        float pendingAngularImpulse = 0, pendingTorque = 0;
    };

private:
    friend class detail::PhysicsWorld2D;
    void Release(bool hooks);
    void Push();  // state → body

    State s_;
    detail::BodySlot* slot_ = nullptr;
    detail::PhysicsWorld2D* world_ = nullptr;
};

}  // namespace engine
