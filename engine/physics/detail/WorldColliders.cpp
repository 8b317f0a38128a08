// Colliders entering and leaving a physics world, and their solver shapes.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine::detail {
namespace {

Affine2 LocalAffine(const Transform& t) {
    Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
    float c = std::cos(Rad(e.z)), sn = std::sin(Rad(e.z));
    return {c * s.x, sn * s.x, -sn * s.y, c * s.y, {p.x, p.y}};
}

Affine2 Compose(const Affine2& m, const Affine2& n) {  // m · n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d, m.b * n.c + m.d * n.d, m.Apply(n.t)};
}

// Too small for the solver (a shape scaled towards zero): the collider sits out until it grows.
constexpr float kMinExtent = 2.5f * b2_linearSlop;

}  // namespace

bool PhysicsWorld2D::ComputeFrame(const Collider2D& c, const BodySlot* rb, Affine2& out) const {
    const GameObject* bodyObject = rb ? &rb->owner->gameObject() : &c.gameObject();
    if (&c.gameObject() == bodyObject) {
        Vec3 sc = c.transform().lossyScale();
        out = {sc.x, 0, 0, sc.y, {}};
        return true;
    }
    // A collider on a child: its pose relative to the body, from the local poses between.
    Affine2 chain;
    for (const Transform* t = &c.transform(); t && &t->gameObject() != bodyObject; t = t->parent())
        chain = Compose(LocalAffine(*t), chain);
    Vec3 sc = bodyObject->transform().lossyScale();
    out = Compose(Affine2{sc.x, 0, 0, sc.y, {}}, chain);
    return true;
}

ColliderSlot* PhysicsWorld2D::NewColliderSlot(Collider2D& c) {
    auto* s = new ColliderSlot;
    s->owner = &c;
    s->index = colliders_.size();
    colliders_.push_back(s);
    return s;
}

void PhysicsWorld2D::AttachCollider(Collider2D& c) {
    if (c.slot_) return;
    Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
    BodySlot* rbs = rb && rb->slot_ && rb->world_ == this ? rb->slot_ : nullptr;
    ColliderSlot* s = NewColliderSlot(c);
    s->rb = rbs;
    s->parent = c.transform().parent();
    s->layer = c.gameObject().layer();
    if (rbs) {
        s->body = rbs->body;
    } else {
        const Transform& t = c.transform();
        b2BodyDef def;
        s->syncedPos = t.position().xy();
        s->syncedAngle = t.eulerAngles().z;
        def.position = ToB2(s->syncedPos);
        def.angle = Rad(s->syncedAngle);
        s->ownBody = s->body = world_.CreateBody(&def);
    }
    c.slot_ = s;
    c.world_ = this;
    RebuildShape(*s);
}

void PhysicsWorld2D::RebuildShape(ColliderSlot& s) {
    Collider2D& c = *s.owner;
    ComputeFrame(c, s.rb, s.frame);
    ShapeDesc d = c.Shape();
    const Affine2& f = s.frame;
    auto map = [&](Vec2 p) { return ToB2(f.Apply(p)); };

    b2CircleShape circle;
    b2PolygonShape poly;
    b2ChainShape chain;
    b2EdgeShape edge;
    b2Shape* shape = nullptr;
    if (d.kind == ShapeDesc::Kind::Circle) {
        float sx = std::sqrt(f.a * f.a + f.b * f.b), sy = std::sqrt(f.c * f.c + f.d * f.d);
        circle.m_p = map(d.center);
        circle.m_radius = d.radius * std::max(sx, sy) / upm_;
        if (circle.m_radius >= kMinExtent * 0.5f) shape = &circle;
    } else if (d.kind == ShapeDesc::Kind::Polygon) {
        b2Vec2 v[b2_maxPolygonVertices];
        int n = int(std::min<std::size_t>(d.points.size(), b2_maxPolygonVertices));
        b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (int i = 0; i < n; ++i) {
            v[i] = map(d.points[std::size_t(i)]);
            lo = b2Min(lo, v[i]);
            hi = b2Max(hi, v[i]);
        }
        // The solver rejects slivers; so do we, before it asserts.
        float area = 0;
        for (int i = 0; i < n; ++i) area += b2Cross(v[i] - v[0], v[(i + 1) % n] - v[0]);
        if (n >= 3 && hi.x - lo.x >= kMinExtent && hi.y - lo.y >= kMinExtent &&
            std::fabs(area) * 0.5f >= kMinExtent * kMinExtent) {
            poly.Set(v, n);
            shape = &poly;
        }
    } else {
        std::vector<b2Vec2> v;
        for (Vec2 p : d.points) {
            b2Vec2 q = map(p);
            if (v.empty() || b2DistanceSquared(v.back(), q) > kMinExtent * kMinExtent) v.push_back(q);
        }
        if (d.loop && v.size() >= 2 && b2DistanceSquared(v.front(), v.back()) <= kMinExtent * kMinExtent) v.pop_back();
        if (v.size() == 2 && !d.loop) {
            edge.SetTwoSided(v[0], v[1]);
            shape = &edge;
        } else if (v.size() >= 3) {
            // Solver chains collide on one side only. Walking the strip there and back as one
            // loop gives every segment both sides (hollow boxes hold what is inside them) and
            // keeps the smooth joints between segments.
            // Open p0..pn: p0..pn, pn-1..p1 (closing p1 → p0). Loop: p0..pn, p0, pn..p1.
            std::vector<b2Vec2> both = v;
            if (d.loop) both.push_back(v.front());
            for (std::size_t i = d.loop ? v.size() - 1 : v.size() - 2; i >= 1; --i) both.push_back(v[i]);
            chain.CreateLoop(both.data(), int(both.size()));
            shape = &chain;
        }
    }
    if (!shape) {
        DestroyFixture(s);
        return;
    }
    // Same kind of shape: change it in place so running contacts survive a scale tween.
    if (s.fixture && s.fixture->GetType() == shape->GetType() && shape->GetType() != b2Shape::e_chain) {
        b2Shape* live = s.fixture->GetShape();
        if (shape == &circle) *static_cast<b2CircleShape*>(live) = circle;
        else if (shape == &poly) *static_cast<b2PolygonShape*>(live) = poly;
        else *static_cast<b2EdgeShape*>(live) = edge;
        if (s.rb) ApplyMass(*s.rb);
        s.body->SetTransform(s.body->GetPosition(), s.body->GetAngle());  // refreshes the broad phase
        s.body->SetAwake(true);
        return;
    }
    DestroyFixture(s);
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = c.density();
    fd.friction = c.friction();
    fd.restitution = c.bounciness();
    fd.isSensor = c.isTrigger();
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.fixture = s.body->CreateFixture(&fd);
    if (s.rb) ApplyMass(*s.rb);
    s.body->SetAwake(true);
}

void PhysicsWorld2D::DestroyFixture(ColliderSlot& s) {
    if (!s.fixture) return;
    s.body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    if (s.rb) ApplyMass(*s.rb);
}

void PhysicsWorld2D::ReleaseCollider(Collider2D& c, bool hooks, std::vector<ContactEvent>* collect) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    std::vector<ContactEvent> exits;
    if (s->fixture) TakeExits(s->body, s->fixture, !hooks ? nullptr : collect ? collect : &exits);
    c.slot_ = nullptr;
    c.world_ = nullptr;
    s->owner = nullptr;
    RunOrDefer([this, s] { FreeColliderSlot(s); });
    DeliverExits(exits);
}

void PhysicsWorld2D::FreeColliderSlot(ColliderSlot* s) {
    if (s->rb && !s->rb->owner) s->rb = nullptr;  // its body goes too; no mass to update
    DestroyFixture(*s);
    if (s->ownBody) world_.DestroyBody(s->ownBody);
    SwapRemove(colliders_, s);
    delete s;
}

void PhysicsWorld2D::SayGoodbye(b2Fixture* fixture) {
    if (ColliderSlot* s = SlotOf(fixture)) s->fixture = nullptr;
}

}  // namespace engine::detail
