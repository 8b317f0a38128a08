/*
 * Keeps a body's settings in s_ and mirrors them to a Box2D body while slot_ is set. Settings are
 * stored first and then forwarded, so they can be changed before the body exists; getters of live
 * values ask the body when there is one and otherwise fall back to s_ or the transform. OnEnable
 * attaches the body, OnDisable disables it, and OnDestroy or the destructor releases it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

using detail::Deg;
using detail::PhysicsWorld2D;
using detail::Rad;

Rigidbody2D::~Rigidbody2D() { Release(false); }

// The lambda may run after the step, when the component could be gone or disabled again, so both
// are checked before attaching.
void Rigidbody2D::OnEnable() { PhysicsWorld2D::For(gameObject()).RunOrDefer([self = Ref<Rigidbody2D>(this)] {
    if (self && self->isActiveAndEnabled()) PhysicsWorld2D::For(self->gameObject()).AttachBody(*self);
}); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->DisableBody(*this);
}

void Rigidbody2D::OnDestroy() { Release(true); }

void Rigidbody2D::Release(bool hooks) {
    if (world_) world_->ReleaseBody(*this, hooks);
}

// bodyType() reports the new type at once, even if the native change has to wait. The lambda reads
// s_.type when it runs, so of several changes in one hook the last wins.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    s_.type = type;
    if (!world_) return;
    // Changing the type drops the body's contacts: never while hooks walk them.
    world_->RunOrDefer([self = Ref<Rigidbody2D>(this)] {
        if (!self || !self->slot_) return;
        self->slot_->body->SetType(detail::NativeType(self->s_.type));
        // SetType resets the mass data from the fixtures, so the configured mass has to be applied
        // again.
        self->world_->ApplyMass(*self->slot_);
    });
}

Vec2 Rigidbody2D::position() const {
    return slot_ ? world_->FromB2(slot_->body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const { return slot_ ? Deg(slot_->body->GetAngle()) : transform().eulerAngles().z; }

void Rigidbody2D::SetPosition(Vec2 p) {
    Vec3 t = transform().position();
    transform().SetPosition({p.x, p.y, t.z});
    // The sync takes its pose from the transform, so the transform must be written first.
    if (slot_) world_->SyncBodyFromTransform(*slot_);
}

void Rigidbody2D::SetRotation(float degrees) {
    Vec3 e = transform().eulerAngles();
    e.z = degrees;
    transform().SetEulerAngles(e);
    if (slot_) world_->SyncBodyFromTransform(*slot_);
}

Vec2 Rigidbody2D::velocity() const { return slot_ ? world_->FromB2(slot_->body->GetLinearVelocity()) : s_.velocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    s_.velocity = v;
    if (slot_) slot_->body->SetLinearVelocity(world_->ToB2(v));
    // While a MovePosition is pending, the saved velocity is what the body gets back afterwards;
    // without this line it would overwrite v.
    if (slot_ && slot_->moveTarget) slot_->savedVelocity = world_->ToB2(v);
}

float Rigidbody2D::angularVelocity() const {
    return Deg(slot_ ? slot_->body->GetAngularVelocity() : s_.angularVelocity);
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
    // Stored in rad/s although the API speaks degrees/s: 180 is kept as about 3.14.
    s_.angularVelocity = Rad(degPerSecond);
    if (slot_) slot_->body->SetAngularVelocity(s_.angularVelocity);
}

void Rigidbody2D::SetDrag(float d) {
    s_.drag = d < 0 ? 0 : d;
    if (slot_) slot_->body->SetLinearDamping(s_.drag);
}

void Rigidbody2D::SetAngularDrag(float d) {
    s_.angularDrag = d < 0 ? 0 : d;
    if (slot_) slot_->body->SetAngularDamping(s_.angularDrag);
}

void Rigidbody2D::SetGravityScale(float g) {
    s_.gravityScale = g;
    if (slot_) {
        slot_->body->SetGravityScale(g);
        // A sleeping body isn't integrated, so without waking it the new gravity scale would have
        // no visible effect.
        slot_->body->SetAwake(true);
    }
}

float Rigidbody2D::mass() const {
    if (slot_) return slot_->body->GetType() == b2_dynamicBody ? slot_->body->GetMass() : 0.f;
    return s_.type == RigidbodyType2D::Dynamic && !s_.autoMass ? s_.mass : 0.f;
}

void Rigidbody2D::SetMass(float kg) {
    // Zero, negative and NaN values are dropped and the old mass stays.
    if (!(kg > 0)) return;
    s_.mass = kg;
    if (slot_) world_->ApplyMass(*slot_);
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    s_.autoMass = on;
    if (slot_) world_->ApplyMass(*slot_);
}

float Rigidbody2D::inertia() const {
    if (!slot_) return 0;
    float u = world_->upm();
    // Box2D gives kg·m² about the body's origin, not its centre of mass. Length counts twice, so u
    // does too: 0.5 at 100 units per metre is 5000.
    return slot_->body->GetInertia() * u * u;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return slot_ ? world_->FromB2(slot_->body->GetWorldCenter()) : transform().position().xy();
}

void Rigidbody2D::SetBullet(bool on) {
    s_.bullet = on;
    if (slot_) slot_->body->SetBullet(on);
}

bool Rigidbody2D::IsAwake() const { return slot_ ? slot_->body->IsAwake() : s_.awake; }

void Rigidbody2D::Sleep() {
    s_.awake = false;
    if (slot_) slot_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    s_.awake = true;
    if (slot_) slot_->body->SetAwake(true);
}

void Rigidbody2D::SetSleepingAllowed(bool on) {
    s_.sleepingAllowed = on;
    if (slot_) slot_->body->SetSleepingAllowed(on);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    unsigned c = unsigned(s_.constraints);
    // Changes only the rotation bit, 4: constraints of 3 become 7 when switched on, and 7 goes
    // back to 3 when switched off.
    c = on ? c | unsigned(RigidbodyConstraints2D::FreezeRotation) : c & ~unsigned(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(RigidbodyConstraints2D(c));
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    s_.constraints = c;
    if (!slot_) return;
    slot_->body->SetFixedRotation(HasFlag(c, RigidbodyConstraints2D::FreezeRotation));
    // SetFixedRotation can reset the mass data from the fixtures, so the mass is applied again
    // afterwards.
    world_->ApplyMass(*slot_);
}

// Switching on may be deferred, and it checks isActiveAndEnabled so that it can't bring back the
// body of a disabled component.
void Rigidbody2D::SetSimulated(bool on) {
    s_.simulated = on;
    if (!world_) return;
    if (!on) world_->DisableBody(*this);
    else world_->RunOrDefer([self = Ref<Rigidbody2D>(this)] {
        if (self && self->slot_ && self->isActiveAndEnabled()) self->slot_->body->SetEnabled(true);
    });
}

// With a body this only records the target, in world units, for the step to use; a second call
// before then replaces it. Without one, the transform jumps there directly.
void Rigidbody2D::MovePosition(Vec2 target) {
    if (!slot_) {
        Vec3 p = transform().position();
        transform().SetPosition({target.x, target.y, p.z});
        return;
    }
    slot_->moveTarget = true;
    slot_->targetPos = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!slot_) {
        Vec3 e = transform().eulerAngles();
        e.z = degrees;
        transform().SetEulerAngles(e);
        return;
    }
    slot_->moveRotation = true;
    slot_->targetAngle = degrees;
}

// Pushes made before the body exists add up in s_, with forces and impulses kept apart because
// they act differently once applied.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!slot_) {
        (mode == ForceMode2D::Impulse ? s_.pendingImpulse : s_.pendingForce) += force;
        return;
    }
    b2Vec2 f = world_->ToB2(force);
    if (mode == ForceMode2D::Impulse) slot_->body->ApplyLinearImpulseToCenter(f, true);
    else slot_->body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!slot_) return AddForce(force, mode);  // before the body exists: at the centre
    b2Vec2 f = world_->ToB2(force), p = world_->ToB2(worldPoint);
    if (mode == ForceMode2D::Impulse) slot_->body->ApplyLinearImpulse(f, p, true);
    else slot_->body->ApplyForce(f, p, true);
}

// Turns the local vector by the body's angle: at 90 degrees, (1, 0) becomes (0, 1).
void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
    float a = Rad(rotation());
    float c = std::cos(a), s = std::sin(a);
    AddForce({c * localForce.x - s * localForce.y, s * localForce.x + c * localForce.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!slot_) {
        (mode == ForceMode2D::Impulse ? s_.pendingAngularImpulse : s_.pendingTorque) += torque;
        return;
    }
    // Torque carries length squared, so it is divided by u twice: 20000 at 100 units per metre
    // becomes 2.
    float u = world_->upm();
    if (mode == ForceMode2D::Impulse) slot_->body->ApplyAngularImpulse(torque / (u * u), true);
    else slot_->body->ApplyTorque(torque / (u * u), true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    if (!slot_) return s_.velocity;
    return world_->FromB2(slot_->body->GetLinearVelocityFromWorldPoint(world_->ToB2(worldPoint)));
}

int Rigidbody2D::contactCount() const {
    return slot_ ? world_->CountContacts(slot_->body, nullptr, false, true, nullptr) : 0;
}

void Rigidbody2D::GetContacts(std::vector<Collider2D*>& out) const {
    if (slot_) world_->CountContacts(slot_->body, nullptr, false, true, &out);
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
    std::vector<Collider2D*> list;
    if (slot_) world_->CountContacts(slot_->body, nullptr, true, true, &list);
    for (Collider2D* c : list)
        if (c == &other) return true;
    return false;
}

std::string Rigidbody2D::Describe() const {
    // Indexed by the enum's value, so the order must match RigidbodyType2D.
    static const char* kTypes[] = {"dynamic", "kinematic", "static"};
    Vec2 p = position(), v = velocity();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "type=%s position=%.3f,%.3f velocity=%.3f,%.3f angularVelocity=%.2f awake=%d drag=%.3f contacts=%d",
                  kTypes[int(s_.type)], p.x, p.y, v.x, v.y, angularVelocity(), IsAwake() ? 1 : 0, s_.drag,
                  contactCount());
    return buf;
}

}  // namespace engine
