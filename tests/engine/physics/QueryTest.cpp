/*
 * Checks the world queries of Physics2D (rays, overlap tests and swept shapes) and its radial
 * impulse against a short row of boxes beside one ball. The fixture rebuilds that row for each
 * test and turns gravity off, so the expected numbers follow from positions and sizes alone.
 * Queries are asked straight after the objects are created; only the test that moves a static box
 * runs a frame before asking again. QueryOptions2D carries the filters: layerMask picks boxes by
 * layer and ignore leaves out one object, here the caster.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

// SetUp fills these pointers with objects that live in the world, and the base TearDown clears
// that world, so they are good for one test only.
struct Queries : PhysicsTest {
    GameObject* caster = nullptr;
    BoxCollider2D *near = nullptr, *mid = nullptr, *far = nullptr;
    // A caster ball at the origin, boxes at x = 2 (layer 1), 4 (layer 2), 6 (layer 1).
    void SetUp() override {
        // The base must run first: it clears the world, which would take away anything created
        // before it.
        PhysicsTest::SetUp();
        Physics2D::SetGravity({0, 0});
        caster = &Ball("Caster", {0, 0}).gameObject();
        near = &StaticBox("Near", {2, 0}, {1, 1});
        mid = &StaticBox("Mid", {4, 0}, {1, 1});
        far = &StaticBox("Far", {6, 0}, {1, 1});
        // Near and Far share a layer with Mid between them, so a query for layer 1 has to pass
        // over Mid to reach Far.
        near->gameObject().SetLayer(1);
        mid->gameObject().SetLayer(2);
        far->gameObject().SetLayer(1);
    }
    // Keeps the order of the hits, so comparing the result checks the sorting as well as the
    // filter.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
};

TEST_F(Queries, RaycastFirstHitWithMasksAndSkipSelf) {
    struct Case {
        const char* name;
        QueryOptions2D options;
        float distance;
        const char* want;  // null: no hit
    };
    // Near's left face is at 2 - 0.5 = 1.5, which is 2.5 from the ray's start at x = -1, so a
    // distance of 2.4 stops 0.1 short. If the length of the direction (3, 0) counted, that ray
    // would run 7.2 units and hit.
    const Case cases[] = {
        {"everything", {}, kInfiniteDistance, "Caster"},
        {"skip self", {.ignore = caster}, kInfiniteDistance, "Near"},
        {"layer 2 only", {.layerMask = LayerBit(2)}, kInfiniteDistance, "Mid"},
        {"layers 1 and 2, skip self", {.layerMask = LayerBit(1) | LayerBit(2), .ignore = caster}, kInfiniteDistance, "Near"},
        {"too short", {.ignore = caster}, 2.4f, nullptr},
        {"layer 5: nothing", {.layerMask = LayerBit(5)}, kInfiniteDistance, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast({-1, 0}, {3, 0}, c.distance, c.options);  // direction need not be unit
        if (!c.want) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name(), c.want) << c.name;
    }
    // The fraction is measured against the distance asked for: 2.5 / 10 = 0.25.
    RaycastHit2D hit = Physics2D::Raycast({-1, 0}, {1, 0}, 10, {.ignore = caster});
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);
    // Near has a collider but no body, so the hit carries a null rigidbody; the caster's hit below
    // carries its own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(Physics2D::Raycast({-1, 0}, {1, 0}).rigidbody, caster->GetComponent<Rigidbody2D>());
}

TEST_F(Queries, RaycastAllIsSortedAndFiltered) {
    EXPECT_EQ(Names(Physics2D::RaycastAll({-1, 0}, {1, 0})),
              (std::vector<std::string>{"Caster", "Near", "Mid", "Far"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({-1, 0}, {1, 0}, kInfiniteDistance, {.layerMask = LayerBit(1), .ignore = caster})),
              (std::vector<std::string>{"Near", "Far"}));
    // Order is along the ray, not by x. Going left from 7, the ray ends at 3.4: it meets Far at
    // 6.5 and Mid at 4.5, but not Near, whose right face is at 2.5.
    EXPECT_EQ(Names(Physics2D::RaycastAll({7, 0}, {-1, 0}, 3.6f)), (std::vector<std::string>{"Far", "Mid"}));
    mid->SetTrigger(true);
    EXPECT_EQ(Names(Physics2D::RaycastAll({-1, 0}, {1, 0}, kInfiniteDistance, {.includeTriggers = false})),
              (std::vector<std::string>{"Caster", "Near", "Far"}));
}

TEST_F(Queries, OverlapsByShapeAndMask) {
    // Near covers x from 1.5 to 2.5 and y from -0.5 to 0.5, so this point is just inside a corner
    // and the next one is 0.1 past the right face.
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.4f}), near);
    EXPECT_EQ(Physics2D::OverlapPoint({2.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, {.layerMask = LayerBit(2)}), nullptr);
    // The circle's left edge is at 2.8 - 0.4 = 2.4, 0.1 inside Near; its right edge at 3.2 stays
    // clear of Mid, which begins at 3.5.
    EXPECT_EQ(Physics2D::OverlapCircle({2.8f, 0}, 0.4f), near);
    // The gap between Near and Mid runs from 2.5 to 3.5, so from its middle a radius above 0.5
    // touches both.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.6f, {.ignore = caster}), std::vector<Collider2D*>{near});
    // A thin box between Near and Mid touches neither; turned 90°, it reaches both.
    EXPECT_TRUE(Physics2D::OverlapBoxAll({3, 0}, {0.2f, 1.f}).empty());
    // After the turn the 1.2 side lies along x and spans 2.4 to 3.6, which is 0.1 into each box.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {0.2f, 1.2f}, 90).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBox({4, 0}, {0.5f, 0.5f}), mid);
    EXPECT_TRUE(mid->OverlapPoint({4.4f, -0.4f}));
    Bounds2D b = far->bounds();
    EXPECT_NEAR(b.min.x, 5.5f, 0.02f);
    EXPECT_NEAR(b.max.y, 0.5f, 0.02f);
}

TEST_F(Queries, OtherShapesAreHitWhereTheyAre) {
    auto& tri = Object("Tri", {0, 5}).AddComponent<PolygonCollider2D>();
    tri.SetPoints({{-1, 0}, {1, 0}, {0, 1}});
    tri.SetOffset({0, 1});
    // The upward ray below still finds the first triangle, so a refused call leaves the earlier
    // points in place.
    EXPECT_FALSE(tri.SetPoints({{0, 0}, {1, 0}})) << "a polygon needs 3 points";
    auto& ground = Object("Ground", {0, -5}).AddComponent<EdgeCollider2D>();
    ground.SetPoints({{-10, 0}, {0, -1}, {10, 0}});
    // The triangle's base is at 5 (object) + 1 (offset) + 0 (point) = 6; without the offset the
    // ray would stop at 5.
    RaycastHit2D up = Physics2D::Raycast({0, 0}, {0, 1}, kInfiniteDistance, {.ignore = caster});
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider, &tri);
    EXPECT_NEAR(up.point.y, 6.f, 1e-4f) << "offset moves the shape";
    // At x = 5 the edge is halfway between (0, -1) and (10, 0), so its height is -0.5, and -5.5
    // with the object at y = -5.
    RaycastHit2D down = Physics2D::Raycast({5, 0}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, &ground);
    EXPECT_NEAR(down.point.y, -5.5f, 1e-4f);

    mid->transform().SetPosition({4, 3, 0});  // static geometry moved by code: found there after a step
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 3}), mid);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), nullptr);
}

TEST_F(Queries, RadialImpulsePushesBodiesInRangeAwayWithFalloff) {
    auto& inRange = Ball("In", {1, 0});   // mass π/4
    auto& outside = Ball("Out", {0, 3});
    Rigidbody2D& self = *caster->GetComponent<Rigidbody2D>();
    // With falloff on, a body at distance 1 of radius 2 gets 1 - 1/2 = half the impulse: 5 /
    // (π/4), about 6.37 along x. Out's nearest point is at y = 2.5, beyond the radius.
    int pushed = Physics2D::AddRadialImpulse({0, 0}, 2, 10, true, {.ignore = caster});
    EXPECT_EQ(pushed, 1);
    float m = inRange.mass();
    EXPECT_NEAR(inRange.velocity().x, 10.f * 0.5f / m, 1e-3f);
    EXPECT_NEAR(inRange.velocity().y, 0.f, 1e-5f);
    EXPECT_EQ(outside.velocity(), Vec2(0, 0));
    EXPECT_EQ(self.velocity(), Vec2(0, 0));
    // No frame has run, so In is still at x = 1 and counts again. The caster sits exactly on the
    // centre, where no outward direction exists, and falloff is off, so it gets the full 10.
    EXPECT_EQ(Physics2D::AddRadialImpulse({0, 0}, 2, 10, false), 2) << "the caster too, straight up";
    EXPECT_NEAR(self.velocity().y, 10.f / self.mass(), 1e-3f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(Queries, ShapeCastsSweepTheirWholeWidth) {
    // The ray at y = 0.7 misses Near (top at 0.5); a circle or box of radius 0.3 does not.
    EXPECT_FALSE(Physics2D::Raycast({0, 0.7f}, {1, 0}, kInfiniteDistance, {.ignore = caster}));
    RaycastHit2D c = Physics2D::CircleCast({0, 0.7f}, 0.3f, {1, 0}, kInfiniteDistance, {.ignore = caster});
    ASSERT_TRUE(c);
    EXPECT_EQ(c.collider, near);
    // The circle's centre passes 0.2 above the corner's height, so they touch when the horizontal
    // gap is √(0.09 - 0.04), about 0.224; the centre has then moved about 1.276.
    float reach = std::sqrt(0.3f * 0.3f - 0.2f * 0.2f);  // meets the top corner at (1.5, 0.5)
    EXPECT_NEAR(c.distance, 1.5f - reach, 0.02f);
    EXPECT_NEAR(c.point.x, 1.5f, 0.02f);

    // A cast distance is how far the centre travels: the box's front face starts at 0.3 and Near
    // begins at 1.5, which leaves 1.2.
    RaycastHit2D b = Physics2D::BoxCast({0, 0}, {0.6f, 0.6f}, 0, {1, 0}, kInfiniteDistance, {.ignore = caster});
    ASSERT_TRUE(b);
    EXPECT_EQ(b.collider, near);
    EXPECT_NEAR(b.distance, 1.2f, 0.02f);
    EXPECT_NEAR(b.normal.x, -1.f, 1e-3f) << "facing the sweep";

    // Mid is reached after 3.5 - 0.3 = 3.2, while Far would need 5.5 - 0.3 = 5.2, more than the 4
    // allowed.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 4.f, {.ignore = caster})),
              (std::vector<std::string>{"Near", "Mid"}));
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, kInfiniteDistance,
                                             {.layerMask = LayerBit(1), .ignore = caster})),
              (std::vector<std::string>{"Near", "Far"}));
    RaycastHit2D inside = Physics2D::CircleCast({2, 0}, 0.3f, {1, 0}, 1.f, {.ignore = caster});
    EXPECT_EQ(inside.collider, near) << "already overlapping: hit at the start";
    EXPECT_EQ(inside.distance, 0.f);
    EXPECT_FALSE(Physics2D::CircleCast({0, 3}, 0.3f, {1, 0}, kInfiniteDistance, {.ignore = caster}));
}

}  // namespace
}  // namespace physics_test
