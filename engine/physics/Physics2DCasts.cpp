// Circle and box casts: a shape swept along a line against every passing collider.
#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/QueryFilter.h"

namespace engine {

using detail::PhysicsWorld2D;

namespace {

// Shared by the circle and box casts. The broad phase collects the fixtures near the whole path,
// ReportFixture tests each one exactly, and the hits are then sorted by how far along the path
// they lie. `shape` is already in metres; `origin` and `distance` are in world units.
std::vector<RaycastHit2D> Sweep(const b2Shape& shape, Vec2 origin, float angleDeg, Vec2 direction, float distance,
                                const QueryOptions2D& o, bool all) {
    std::vector<RaycastHit2D> out;
    PhysicsWorld2D* w = detail::QueryWorld(o);
    float len = direction.Length();
    // A zero direction cannot be normalised. The negated test refuses negative and NaN distances
    // but lets infinity through.
    if (!w || len <= 0 || !(distance >= 0)) return out;
    Vec2 dir = direction / len;
    bool bounded = std::isfinite(distance);
    float metres = bounded ? distance / w->upm() : detail::kUnboundedRay;
    b2Transform xf(w->ToB2(origin), b2Rot(detail::Rad(angleDeg)));
    b2Vec2 travel = metres * b2Vec2(dir.x, dir.y);

    struct Query final : b2QueryCallback {
        const b2Shape& shape;
        const b2Transform& xf;
        b2Vec2 travel;
        const QueryOptions2D& o;
        struct Hit {
            b2Fixture* fixture;
            float fraction;
            b2Vec2 point, normal;
        };
        std::vector<Hit> hits;
        Query(const b2Shape& s, const b2Transform& x, b2Vec2 t, const QueryOptions2D& opt)
            : shape(s), xf(x), travel(t), o(opt) {}
        bool ReportFixture(b2Fixture* f) override {
            // Returning true means "go on" to Box2D; false would end the query and lose later
            // fixtures.
            if (!detail::PassesQuery(f, o)) return true;
            const b2Transform& fx = f->GetBody()->GetTransform();
            // The normal for a shape that overlaps at the start, where no touch direction exists:
            // straight back along the sweep. With a distance of 0 it stays a zero vector.
            b2Vec2 back = -travel;
            back.Normalize();
            // A chain has one child per edge, so each is tested on its own.
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                Hit h{f, 0, xf.p, back};
                // Overlap is tested first and keeps the preset hit: fraction 0, with the sweep's
                // origin as the point. Only separated shapes go on to the cast.
                if (!b2TestOverlap(&shape, 0, f->GetShape(), i, xf, fx)) {
                    b2ShapeCastInput in;
                    in.proxyA.Set(f->GetShape(), i);
                    // The moving shape must be proxy B, because translationB is what carries the
                    // travel; the collider stays still as A.
                    in.proxyB.Set(&shape, 0);
                    in.transformA = fx;
                    in.transformB = xf;
                    in.translationB = travel;
                    b2ShapeCastOutput res;
                    if (!b2ShapeCast(&res, &in)) continue;
                    h.fraction = res.lambda;
                    h.point = res.point;
                    h.normal = b2Dot(res.normal, travel) > 0 ? -res.normal : res.normal;  // facing the sweep
                }
                // Keeps one hit per fixture, the earliest: edges met at 0.6 and 0.4 leave only
                // 0.4.
                auto it = std::find_if(hits.begin(), hits.end(), [f](const Hit& x) { return x.fixture == f; });
                if (it == hits.end()) hits.push_back(h);
                else if (h.fraction < it->fraction) *it = h;
            }
            return true;
        }
    } q(shape, xf, travel, o);
    // The shape moves in a straight line without turning, so the box around its start and end
    // covers all positions between. A circle of radius 0.5 going from x = 0 to 10 searches -0.5 to
    // 10.5.
    b2AABB start, end;
    shape.ComputeAABB(&start, xf, 0);
    shape.ComputeAABB(&end, b2Transform(xf.p + travel, xf.q), 0);
    start.Combine(end);
    w->world().QueryAABB(&q, start);
    // Fixtures arrive in tree order, not by distance, so the nearest is known only after all are
    // tested. Equal fractions keep the order they were reported in.
    std::stable_sort(q.hits.begin(), q.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    if (!all && q.hits.size() > 1) q.hits.resize(1);
    for (auto& h : q.hits) out.push_back(detail::MakeHit(*w, h.fixture, h.point, h.normal, h.fraction, metres, bounded));
    return out;
}

std::vector<RaycastHit2D> Circle(Vec2 origin, float radius, Vec2 dir, float distance, const QueryOptions2D& o, bool all) {
    PhysicsWorld2D* w = detail::QueryWorld(o);
    // Refuses zero, negative and NaN radii before a shape is made.
    if (!w || !(radius > 0)) return {};
    b2CircleShape c;
    c.m_radius = radius / w->upm();
    return Sweep(c, origin, 0, dir, distance, o, all);
}

std::vector<RaycastHit2D> Box(Vec2 origin, Vec2 size, float angle, Vec2 dir, float distance, const QueryOptions2D& o,
                              bool all) {
    PhysicsWorld2D* w = detail::QueryWorld(o);
    if (!w || !(size.x > 0) || !(size.y > 0)) return {};
    b2PolygonShape box;
    // SetAsBox takes half extents: a width of 200 at 100 units per metre becomes 1. The angle is
    // left to Sweep's transform.
    box.SetAsBox(size.x * 0.5f / w->upm(), size.y * 0.5f / w->upm());
    return Sweep(box, origin, angle, dir, distance, o, all);
}

// No hit gives a default RaycastHit2D, not an error.
RaycastHit2D First(std::vector<RaycastHit2D> v) { return v.empty() ? RaycastHit2D{} : v.front(); }

}  // namespace

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   const QueryOptions2D& options) {
    return First(Circle(origin, radius, direction, distance, options, false));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   const QueryOptions2D& options) {
    return Circle(origin, radius, direction, distance, options, true);
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                const QueryOptions2D& options) {
    return First(Box(origin, size, angleDeg, direction, distance, options, false));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                                const QueryOptions2D& options) {
    return Box(origin, size, angleDeg, direction, distance, options, true);
}

}  // namespace engine
