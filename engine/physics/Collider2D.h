#pragma once
// Base of the 2-D collider components. A collider attaches to the nearest Rigidbody2D on
// its object or a parent; without one it is static geometry that follows its transform when
// code moves it. Its layer is its GameObject's layer (read every step). Disabling the
// component takes the shape out of the world; the other side gets its exit hook at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace engine {
namespace detail {
class PhysicsWorld2D;
struct ColliderSlot;
}  // namespace detail

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger (sensor) reports overlaps through the trigger hooks and pushes nothing.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }  // restitution, 0..1
    void SetBounciness(float b);
    float density() const { return density_; }        // kg/m²; feeds the body's automatic mass
    void SetDensity(float d);

    Rigidbody2D* attachedRigidbody() const;
    bool inWorld() const { return slot_ != nullptr; }
    bool OverlapPoint(Vec2 worldPoint) const;
    Bounds2D bounds() const;  // world AABB; empty at the transform's position when not in the world
    int contactCount() const;  // colliders touching or overlapping this one now
    void GetContacts(std::vector<Collider2D*>& out) const;
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(LayerMask2D mask = kAllLayers) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Geometry in this collider's transform space, offset applied.
    virtual detail::ShapeDesc Shape() const = 0;

protected:
    // Subclasses call this when their geometry changed.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld2D;
    friend class Rigidbody2D;
    void Release(bool hooks);
    void PushMaterial();

    bool trigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    detail::ColliderSlot* slot_ = nullptr;
    detail::PhysicsWorld2D* world_ = nullptr;
};

}  // namespace engine
