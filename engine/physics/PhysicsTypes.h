#pragma once
// Small value types shared by the 2-D physics API. Units: world units (the Camera's), degrees,
// seconds, kilograms; see Physics2D for how world units map to the solver's metres.
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: applied over the next step (kg·unit/s²). Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// Axes a body may not move along. Rotation uses the solver's fixed rotation; the position
// freezes hold the frozen coordinate after each step.
enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (unsigned(set) & unsigned(flag)) == unsigned(flag);
}

// Layers are the GameObject layer numbers 0..31; a mask has bit `layer` set for each layer.
using LayerMask2D = std::uint32_t;
inline constexpr LayerMask2D kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask2D LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Filter shared by every query and the radial impulse.
struct QueryOptions2D {
    LayerMask2D layerMask = kAllLayers;
    bool includeTriggers = true;
    // Skips the colliders of this object and its children, and every collider attached to
    // its Rigidbody2D: the usual "cast from me, but not at me".
    const GameObject* ignore = nullptr;
    // World to query; null = the scene of `ignore`, else the active scene.
    const Scene* scene = nullptr;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's attached body, null for a static one
    Vec2 point;
    Vec2 normal;          // surface normal at the hit, facing the ray
    float distance = 0;   // from the origin along the ray, world units
    float fraction = 0;   // distance / ray length (0 when the ray was unbounded)
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

}  // namespace engine
