#pragma once
// Internal: the filter and world choice every query shares.
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {

// An unbounded ray or sweep stops here (metres): far beyond any scene the solver handles well.
inline constexpr float kUnboundedRay = 1e4f;

PhysicsWorld2D* QueryWorld(const QueryOptions2D& o);
bool PassesQuery(const b2Fixture* f, const QueryOptions2D& o);
// A hit at `fraction` of a sweep `metres` long (bounded: the caller gave a distance).
RaycastHit2D MakeHit(const PhysicsWorld2D& w, const b2Fixture* f, b2Vec2 point, b2Vec2 normal, float fraction,
                     float metres, bool bounded);

}  // namespace engine::detail
