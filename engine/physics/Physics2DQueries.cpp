// Ray casts, overlap tests and the radial impulse.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"
#include "engine/physics/detail/QueryFilter.h"

namespace engine {

namespace detail {

// An explicit scene wins, then the scene of the ignored object; with neither, Find gets null. The
// result can be null, so each caller checks it first.
PhysicsWorld2D* QueryWorld(const QueryOptions2D& o) {
    const Scene* scene = o.scene ? o.scene : o.ignore ? o.ignore->scene() : nullptr;
    return PhysicsWorld2D::Find(scene);
}

// Shared filter for rays and overlaps. MakeHit and the overlap collectors read the slot and its
// owner without a null check, because a fixture gets to them only after passing here.
bool PassesQuery(const b2Fixture* f, const QueryOptions2D& o) {
    const ColliderSlot* s = PhysicsWorld2D::SlotOf(f);
    if (!s || !s->owner) return false;
    if (f->IsSensor() && !o.includeTriggers) return false;
    const GameObject& g = s->owner->gameObject();
    // LayerBit gives 0 for a layer outside 0..31, so such an object fails even with kAllLayers.
    if (!(o.layerMask & LayerBit(g.layer()))) return false;
    if (o.ignore) {
        // Starts at the collider's own object and climbs, so ignoring a parent also skips
        // colliders on its descendants at any depth.
        for (const GameObject* p = &g; p; p = p->parentObject())
            if (p == o.ignore) return false;
        if (s->rb && s->rb->owner && &s->rb->owner->gameObject() == o.ignore) return false;
    }
    return true;
}

// `metres` must be the length the ray was cast with, since fraction is a share of it: a 200-unit
// ray at 100 units per metre is 2 m long, and a hit at fraction 0.25 gives 0.25 * 2 * 100 = 50
// units.
RaycastHit2D MakeHit(const PhysicsWorld2D& w, const b2Fixture* f, b2Vec2 point, b2Vec2 normal, float fraction,
                     float metres, bool bounded) {
    const ColliderSlot* s = PhysicsWorld2D::SlotOf(f);
    RaycastHit2D r;
    r.collider = s->owner;
    r.rigidbody = s->rb ? s->rb->owner : nullptr;
    r.point = w.FromB2(point);
    r.normal = {normal.x, normal.y};
    r.distance = fraction * metres * w.upm();
    r.fraction = bounded ? fraction : 0.f;
    return r;
}

}  // namespace detail

using detail::ColliderSlot;
using detail::PassesQuery;
using detail::PhysicsWorld2D;
using detail::QueryWorld;

namespace {

// Box2D reports fixtures in tree order, not by distance. The return value steers the cast: -1
// skips the fixture, 1 keeps the full length, and a fraction shortens the ray to that point.
struct RayCollector final : b2RayCastCallback {
    const QueryOptions2D& options;
    bool all;
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    RayCollector(const QueryOptions2D& o, bool a) : options(o), all(a) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        // Must be -1 rather than 1: a 1 would restore the full ray length and undo an earlier
        // clip, so a farther fixture could then replace the nearest hit.
        if (!PassesQuery(f, options)) return -1;
        if (all) {
            hits.push_back({f, p, n, fraction});
            return 1;
        }
        // Replaces the earlier hit without comparing, which works because of the clip: after a hit
        // at 0.6, one at 0.3 takes its place, and a fixture at 0.5 is no longer reported.
        hits.assign(1, {f, p, n, fraction});
        return fraction;  // clip: only nearer hits follow
    }
};

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, const QueryOptions2D& o, bool all) {
    std::vector<RaycastHit2D> out;
    PhysicsWorld2D* w = QueryWorld(o);
    float len = direction.Length();
    if (!w || len <= 0 || !(distance > 0)) return out;
    Vec2 dir = direction / len;
    bool bounded = std::isfinite(distance);
    // The end point needs finite coordinates, so an infinite distance is cast with a fixed long
    // length instead.
    float metres = bounded ? distance / w->upm() : detail::kUnboundedRay;
    b2Vec2 p1 = w->ToB2(origin);
    b2Vec2 p2 = p1 + metres * b2Vec2(dir.x, dir.y);
    RayCollector rc(o, all);
    w->world().RayCast(&rc, p1, p2);
    // RaycastAll needs this because its hits arrive in tree order; the stable sort keeps equal
    // fractions in the order reported.
    std::stable_sort(rc.hits.begin(), rc.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : rc.hits) out.push_back(detail::MakeHit(*w, h.fixture, h.point, h.normal, h.fraction, metres, bounded));
    return out;
}

// Every passing collider whose shape overlaps `shape` placed at `xf`.
std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& xf, const QueryOptions2D& o,
                                 PhysicsWorld2D& w, bool firstOnly) {
    struct Query final : b2QueryCallback {
        const b2Shape& shape;
        const b2Transform& xf;
        const QueryOptions2D& o;
        bool firstOnly;
        std::vector<Collider2D*> found;
        Query(const b2Shape& s, const b2Transform& x, const QueryOptions2D& opt, bool first)
            : shape(s), xf(x), o(opt), firstOnly(first) {}
        // Returning false ends the whole AABB query, which is how firstOnly stops early.
        // Candidates only have nearby bounding boxes; b2TestOverlap makes the real decision.
        bool ReportFixture(b2Fixture* f) override {
            if (!PassesQuery(f, o)) return true;
            const b2Transform& bx = f->GetBody()->GetTransform();
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                if (!b2TestOverlap(&shape, 0, f->GetShape(), i, xf, bx)) continue;
                Collider2D* c = PhysicsWorld2D::SlotOf(f)->owner;
                // A chain shape has one tree entry per child, so the same fixture can be reported
                // more than once; the search keeps each collider single in the result.
                if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
                return !firstOnly;
            }
            return true;
        }
    } q(shape, xf, o, firstOnly);
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    w.world().QueryAABB(&q, box);
    return q.found;
}

std::vector<Collider2D*> PointQuery(Vec2 point, const QueryOptions2D& o, bool firstOnly) {
    PhysicsWorld2D* w = QueryWorld(o);
    if (!w) return {};
    struct Query final : b2QueryCallback {
        b2Vec2 p;
        const QueryOptions2D& o;
        bool firstOnly;
        std::vector<Collider2D*> found;
        Query(b2Vec2 pt, const QueryOptions2D& opt, bool first) : p(pt), o(opt), firstOnly(first) {}
        bool ReportFixture(b2Fixture* f) override {
            if (!PassesQuery(f, o) || !f->TestPoint(p)) return true;
            found.push_back(PhysicsWorld2D::SlotOf(f)->owner);
            return !firstOnly;
        }
    } q(w->ToB2(point), o, firstOnly);
    // The small box only gathers candidates around the point; TestPoint then decides on the exact
    // shape. Edge and chain shapes have no inside, so they never match.
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    w->world().QueryAABB(&q, box);
    return q.found;
}

std::vector<Collider2D*> CircleQuery(Vec2 center, float radius, const QueryOptions2D& o, bool firstOnly) {
    PhysicsWorld2D* w = QueryWorld(o);
    if (!w || !(radius > 0)) return {};
    b2CircleShape circle;
    circle.m_radius = radius / w->upm();
    b2Transform xf(w->ToB2(center), b2Rot(0));
    return Overlap(circle, xf, o, *w, firstOnly);
}

std::vector<Collider2D*> BoxQuery(Vec2 center, Vec2 size, float angleDeg, const QueryOptions2D& o, bool firstOnly) {
    PhysicsWorld2D* w = QueryWorld(o);
    if (!w || !(size.x > 0) || !(size.y > 0)) return {};
    b2PolygonShape box;
    // SetAsBox takes half extents in metres: 200 by 100 units at 100 units per metre becomes 1 by
    // 0.5. The box is built around the origin, and xf places and turns it.
    box.SetAsBox(size.x * 0.5f / w->upm(), size.y * 0.5f / w->upm());
    b2Transform xf(w->ToB2(center), b2Rot(detail::Rad(angleDeg)));
    return Overlap(box, xf, o, *w, firstOnly);
}

// The front is whichever collider the tree reported first, not the nearest one.
Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryOptions2D& options) {
    auto hits = Cast(origin, direction, distance, options, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                const QueryOptions2D& options) {
    return Cast(origin, direction, distance, options, true);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, const QueryOptions2D& options) {
    return First(PointQuery(point, options, true));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, const QueryOptions2D& options) {
    return PointQuery(point, options, false);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, const QueryOptions2D& options) {
    return First(CircleQuery(center, radius, options, true));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, const QueryOptions2D& options) {
    return CircleQuery(center, radius, options, false);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDeg, const QueryOptions2D& options) {
    return First(BoxQuery(center, size, angleDeg, options, true));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg,
                                                  const QueryOptions2D& options) {
    return BoxQuery(center, size, angleDeg, options, false);
}

// Walks bodies rather than fixtures, so a body with several colliders is pushed once, and range is
// measured to its centre of mass. includeTriggers plays no part. Returns the number of bodies
// pushed.
int Physics2D::AddRadialImpulse(Vec2 center, float radius, float impulse, bool linearFalloff,
                                const QueryOptions2D& options) {
    PhysicsWorld2D* w = QueryWorld(options);
    if (!w || !(radius > 0)) return 0;
    int pushed = 0;
    b2Vec2 c = w->ToB2(center);
    float r = radius / w->upm();
    for (auto* s : w->bodies()) {
        if (!s->owner || !s->body->IsEnabled() || s->body->GetType() != b2_dynamicBody) continue;
        const GameObject& g = s->owner->gameObject();
        if (!(options.layerMask & LayerBit(g.layer()))) continue;
        if (options.ignore && (&g == options.ignore || g.transform().IsChildOf(options.ignore->transform()))) continue;
        b2Vec2 d = s->body->GetWorldCenter() - c;
        float dist = d.Length();
        if (dist > r) continue;
        // Falloff runs from 1 at the centre to 0 at the rim: with radius 4 and distance 1, k is
        // 0.75. A body exactly on the rim gets 0 and is neither woken nor counted.
        float k = linearFalloff ? 1.f - dist / r : 1.f;
        if (k <= 0) continue;
        // A body right at the centre has no direction: push it straight up.
        b2Vec2 dir = dist > b2_epsilon ? (1.f / dist) * d : b2Vec2(0, 1);
        // The impulse is in kg·unit/s, so dividing by units per metre gives the solver's kg·m/s;
        // `true` wakes a sleeping body.
        s->body->ApplyLinearImpulseToCenter((impulse * k / w->upm()) * dir, true);
        ++pushed;
    }
    return pushed;
}

}  // namespace engine
