/*
 * Checks which pairs of colliders meet and what their objects are told about it. Recorder
 * components log the enter and exit hooks by the other object's name and count the stays, so a
 * test steps the world and then compares logs. Filtering by layer, by single pair and by trigger
 * flag is tested on contacts already running as well as on new ones. Where a ball is dropped
 * again, its velocity is cleared along with its position, so that the fall starts from rest.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using Contacts = PhysicsTest;

// Each side gets its own view of one contact. In the ball's Collision2D, collider and rigidbody
// belong to the floor, while otherCollider and otherRigidbody are the ball's own; the floor has no
// body, so rigidbody is null. For the floor the normal and relative velocity are reversed.
TEST_F(Contacts, BothSidesHearEnterStayAndExitWithFacingNormals) {
    auto& floorBox = StaticBox("Floor", {0, 0}, {20, 1});
    auto& floorRec = floorBox.gameObject().AddComponent<Recorder>();
    auto& ball = Ball("Ball", {0, 3});
    auto& ballRec = ball.gameObject().AddComponent<Recorder>();
    Steps(60);
    ASSERT_EQ(ballRec.log, std::vector<std::string>{"enter Floor"});
    ASSERT_EQ(floorRec.log, std::vector<std::string>{"enter Ball"});
    const Collision2D& hit = ballRec.enters[0];
    EXPECT_EQ(hit.otherCollider, ball.gameObject().GetComponent<CircleCollider2D>());
    EXPECT_EQ(hit.collider, &floorBox);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, &ball);
    ASSERT_EQ(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts[0].normal.x, 0.f, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.f, 1e-4f) << "from the floor towards the ball";
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_GT(hit.contacts[0].normalImpulse, 0.f);
    // Dropped 2 units: about 6.3 units/s at impact, taken before the solver stopped it.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.3f, 0.3f) << "the floor's velocity minus the ball's";
    const Collision2D& seen = floorRec.enters[0];
    EXPECT_NEAR(seen.contacts[0].normal.y, -1.f, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.y, -6.3f, 0.3f);
    EXPECT_GT(ballRec.stays, 0);
    EXPECT_EQ(ballRec.stays, floorRec.stays);
    EXPECT_EQ(Physics2D::contactCount(), 1);

    // The move itself reports nothing; the exit reaches both sides during the next step.
    ball.transform().SetPosition({0, 10, 0});  // lifted away by code
    Steps(1);
    EXPECT_EQ(ballRec.log, (std::vector<std::string>{"enter Floor", "exit Floor"}));
    EXPECT_EQ(floorRec.log, (std::vector<std::string>{"enter Ball", "exit Ball"}));
    EXPECT_EQ(Physics2D::contactCount(), 0);
}

// In 80 steps the ball falls over 12 units, right through the zone, so exactly one enter and one
// exit are due. It touches the zone while its centre is between y = 1 and -1.
TEST_F(Contacts, SensorReportsEnterAndExitOnceAndPushesNothing) {
    auto& zone = StaticBox("Zone", {0, 0}, {4, 1});
    zone.SetTrigger(true);
    auto& zoneRec = zone.gameObject().AddComponent<Recorder>();
    auto& ball = Ball("Ball", {0, 3});
    auto& ballRec = ball.gameObject().AddComponent<Recorder>();
    float vBefore = 0;
    int inside = 0;
    for (int i = 0; i < 80; ++i) {
        vBefore = ball.velocity().y;
        Steps(1);
        if (zone.IsTouching(*ball.gameObject().GetComponent<CircleCollider2D>())) ++inside;
        // Gravity must lower the velocity on every single step; one step with a push from the zone
        // would fail here.
        EXPECT_LT(ball.velocity().y, vBefore) << "a trigger never slows the ball";
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(ballRec.log, (std::vector<std::string>{"trigger-enter Zone", "trigger-exit Zone"}));
    EXPECT_EQ(zoneRec.log, (std::vector<std::string>{"trigger-enter Ball", "trigger-exit Ball"}));
    EXPECT_TRUE(ballRec.enters.empty());
    EXPECT_GT(zoneRec.triggerStays, 0);
}

TEST_F(Contacts, LayerMatrixDecidesWhoMeets) {
    auto& floorBox = StaticBox("Floor", {0, 0}, {20, 1});
    floorBox.gameObject().SetLayer(9);
    auto& ball = Ball("Ball", {0, 2});
    ball.gameObject().SetLayer(8);
    // The matrix is symmetric: the pair is set as (8, 9) and read back as (9, 8).
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(40);
    EXPECT_LT(ball.position().y, 0.f) << "fell through";

    ball.transform().SetPosition({0, 2, 0});
    ball.SetVelocity({0, 0});
    ball.gameObject().SetLayer(7);  // a layer change takes effect at the next step
    Steps(60);
    EXPECT_NEAR(ball.position().y, 1.f, 0.02f);
    EXPECT_EQ(ball.contactCount(), 1);

    // The ball is at rest on the floor by now, so the change has to end a running contact and set
    // the ball moving again.
    ball.gameObject().SetLayer(8);
    Steps(40);
    EXPECT_LT(ball.position().y, 0.f) << "existing contacts are filtered again";
}

// Ignoring a pair works in either argument order and also ends a contact that already exists. In
// 30 steps the ball then drops about 1.8 units from y = 1. Passing false restores the pair, and
// the last drop lands again.
TEST_F(Contacts, AnIgnoredPairPassesThroughEachOther) {
    auto& floorBox = StaticBox("Floor", {0, 0}, {20, 1});
    auto& ball = Ball("Ball", {0, 1});  // resting on the floor
    auto& ballCol = *ball.gameObject().GetComponent<CircleCollider2D>();
    Steps(30);
    ASSERT_EQ(ball.contactCount(), 1);
    Physics2D::IgnoreCollision(floorBox, ballCol);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(ballCol, floorBox));
    Steps(30);
    EXPECT_LT(ball.position().y, 0.f) << "the running contact ended and the ball fell";
    Physics2D::IgnoreCollision(floorBox, ballCol, false);
    ball.transform().SetPosition({0, 3, 0});
    ball.SetVelocity({0, 0});
    Steps(60);
    EXPECT_NEAR(ball.position().y, 1.f, 0.02f);
}

TEST_F(Contacts, ChildCollidersJoinTheParentBodyAndItsObjectHearsThem) {
    StaticBox("Floor", {0, 0}, {20, 1});
    auto& cart = Object("Cart", {0, 3});
    auto& rb = cart.AddComponent<Rigidbody2D>();
    auto& cartRec = cart.AddComponent<Recorder>();
    auto& wheel = Object("Wheel", {1, -0.5f}, &cart.transform());
    wheel.transform().SetLocalPosition({1, -0.5f, 0});
    auto& wheelCol = wheel.AddComponent<CircleCollider2D>();
    auto& wheelRec = wheel.AddComponent<Recorder>();
    EXPECT_EQ(wheelCol.attachedRigidbody(), &rb);
    // The heights below assume an upright cart; a free one could roll over its single wheel.
    rb.SetFreezeRotation(true);
    Steps(80);
    // The wheel (radius 0.5, 0.5 below the cart) rests on the floor top at 0.5.
    EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(wheel.transform().position().x, 1.f, 0.01f);
    // One contact is reported twice, to the object that has the collider and to the object that
    // has the body, yet the body counts it once.
    EXPECT_EQ(cartRec.log, std::vector<std::string>{"enter Floor"});
    EXPECT_EQ(wheelRec.log, std::vector<std::string>{"enter Floor"});
    EXPECT_EQ(rb.contactCount(), 1);

    // Growing the wheel pushes it into the floor, and the solver has to lift the cart: 0.5 + 1 +
    // 0.5 = 2.
    wheel.transform().SetLocalScale({2, 2, 1});  // scaled by code: the shape follows
    Steps(60);
    EXPECT_NEAR(cart.transform().position().y, 2.f, 0.05f) << "radius 1 now, still 0.5 below the cart";
}

}  // namespace
}  // namespace physics_test
