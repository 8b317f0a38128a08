#pragma once
// The 2-D physics entry point. Each scene has its own physics world, created on first use
// and stepped on the engine's fixed step (World::onFixedStep, after every FixedUpdate):
//   transforms moved by code → bodies, solver step, bodies → transforms, contact and trigger
//   hooks, then the creations and removals those hooks asked for.
//
// Units. Everything at this API is in world units (the Camera's), degrees and seconds. The
// solver works in metres; `unitsPerMetre` (default 1: one world unit is one metre, the
// range the solver is tuned for, objects of 0.1 to 10 units) converts. A scene laid out in
// canvas pixels sets it to about 100 before it creates bodies. Mass is in kg; density is kg
// per square metre of solver area; forces are kg·unit/s², impulses kg·unit/s, torques
// kg·unit²/s².
//
// Statics act on the active scene's world unless a query names another scene.
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics2D {
public:
    // World settings of the active scene (or `scene`).
    static Vec2 gravity(const Scene* scene = nullptr);
    static void SetGravity(Vec2 g, const Scene* scene = nullptr);  // world units/s², default (0, -9.81)
    static float unitsPerMetre(const Scene* scene = nullptr);
    // Only while the world has no bodies: existing shapes would keep their old size.
    static bool SetUnitsPerMetre(float units, const Scene* scene = nullptr);
    static void SetIterations(int velocityIterations, int positionIterations, const Scene* scene = nullptr);

    // Layer collision matrix, one for the whole game (like a project setting): which layer
    // pairs collide and trigger. All pairs do by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static LayerMask2D GetLayerCollisionMask(int layer);
    static void ResetLayerCollisionMatrix();
    // One pair of colliders that never meet (whatever their layers), e.g. a thrower and what
    // it throws. Forgotten when either collider is destroyed.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // Queries. A ray from inside a polygon or circle does not hit that shape.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                const QueryOptions2D& options = {});
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                                const QueryOptions2D& options = {});
    // A circle or a box swept along `direction`: what it would hit first (or everything on
    // the way), with `point` and `normal` at the first touch and `distance` the travel to it.
    // A collider the shape already overlaps at the start is hit at distance 0.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfiniteDistance,
                                   const QueryOptions2D& options = {});
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = kInfiniteDistance, const QueryOptions2D& options = {});
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction,
                                float distance = kInfiniteDistance, const QueryOptions2D& options = {});
    static std::vector<RaycastHit2D> BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction,
                                                float distance = kInfiniteDistance, const QueryOptions2D& options = {});
    static Collider2D* OverlapPoint(Vec2 point, const QueryOptions2D& options = {});
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryOptions2D& options = {});
    static Collider2D* OverlapCircle(Vec2 center, float radius, const QueryOptions2D& options = {});
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, const QueryOptions2D& options = {});
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDeg = 0, const QueryOptions2D& options = {});
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg = 0,
                                                  const QueryOptions2D& options = {});

    // Explosion: every dynamic body whose centre of mass lies within `radius` of `center`
    // gets an impulse `impulse` × (1 − distance / radius) pointing away from the centre
    // (`linearFalloff` false: the full impulse). Returns the number of bodies pushed.
    static int AddRadialImpulse(Vec2 center, float radius, float impulse, bool linearFalloff = true,
                                const QueryOptions2D& options = {});

    // Headless state of the active scene's world.
    static int bodyCount(const Scene* scene = nullptr);     // Rigidbody2D bodies, enabled or not
    static int colliderCount(const Scene* scene = nullptr);
    static int jointCount(const Scene* scene = nullptr);
    static int contactCount(const Scene* scene = nullptr);  // touching solid pairs
    static int triggerCount(const Scene* scene = nullptr);  // overlapping pairs with a sensor
    static int stepCount(const Scene* scene = nullptr);
    // "bodies=N awake=N colliders=N joints=N contacts=N triggers=N gravity=X,Y unitsPerMetre=U"
    static std::string Describe(const Scene* scene = nullptr);

    // Registers the console command `physics` (the Describe line) and
    // `physics gravity X Y`.
    static void RegisterConsoleCommands();
};

}  // namespace engine
