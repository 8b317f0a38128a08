/*
 * Checks that each joint type holds, drives or pulls its bodies as set, and that joints leave the
 * world when a body is destroyed or the load is too high. A joint component sits on one body;
 * without a connected body it ties that body to a point of the world. The tests run the solver
 * over many steps and allow small errors, since joints are held only approximately.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace physics_test {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, HingeLimitHoldsAgainstGravity) {
    // A bar hinged to the world at its left end, held level, then let go.
    auto& bar = Crate("Bar", {1, 0}, {2, 0.2f});
    auto& hinge = bar.gameObject().AddComponent<HingeJoint2D>();
    // The anchor is in the bar's own space: its centre is at x = 1, so -1 is the left end, at the
    // world's origin.
    hinge.SetAnchor({-1, 0});
    hinge.SetUseLimits(true);
    hinge.SetLimits({-30, 10});
    ASSERT_TRUE(hinge.inWorld());
    EXPECT_NEAR(hinge.connectedAnchor().x, 0.f, 1e-5f) << "auto anchor: where the bar's end is";
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Records the lowest angle of the whole swing, so going past the limit and coming back is
        // caught too.
        lowest = std::min(lowest, hinge.jointAngle());
        Vec2 end = bar.transform().TransformPoint({-1, 0, 0}).xy();
        ASSERT_NEAR(end.x, 0.f, 0.01f) << "the pinned end stays put";
        ASSERT_NEAR(end.y, 0.f, 0.01f);
    }
    EXPECT_NEAR(lowest, -30.f, 1.5f) << "swung down to the limit and no further";
    EXPECT_NEAR(bar.rotation(), hinge.jointAngle(), 1e-3f) << "against the world, the angle is the bar's own";
    EXPECT_EQ(Physics2D::jointCount(), 1);
}

TEST_F(Joints, HingeMotorDrivesTheSpeed) {
    Physics2D::SetGravity({0, 0});
    auto& wheel = Ball("Wheel", {0, 0});
    auto& hinge = wheel.gameObject().AddComponent<HingeJoint2D>();
    hinge.SetUseMotor(true);
    hinge.SetMotor({90, 1000});
    Steps(50);
    EXPECT_NEAR(hinge.jointSpeed(), 90.f, 0.5f);
    // 50 steps at 90° per second make 90°; 1.8° is the turn of one step, and the tolerance covers
    // the motor's start.
    EXPECT_NEAR(wheel.rotation(), 90.f - 1.8f, 3.f) << "one second at 90°/s";
}

TEST_F(Joints, DistanceJointKeepsTheLengthWhileSwinging) {
    auto& anchor = Crate("Anchor", {0, 0}, {0.2f, 0.2f});
    anchor.SetBodyType(RigidbodyType2D::Static);
    auto& bob = Ball("Bob", {2, 0}, 0.2f);
    auto& rod = bob.gameObject().AddComponent<DistanceJoint2D>();
    rod.SetConnectedBody(&anchor);
    Steps(1);
    EXPECT_NEAR(rod.distance(), 2.f, 1e-4f) << "taken from the placement";
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // The anchor is at the origin, so the length of the bob's position is the length of the
        // rod.
        ASSERT_NEAR(bob.position().Length(), 2.f, 0.02f) << "step " << i;
    }
    EXPECT_LT(bob.position().y, -0.5f) << "it swung";

    // At distance 1 a rigid rod would push the bob back out to 2. With only the maximum enforced
    // it stays near, falling about 0.05 in 5 steps.
    rod.SetMaxDistanceOnly(true);  // a rope: it may come closer
    bob.transform().SetPosition({1, 0, 0});
    bob.SetVelocity({0, 0});
    Steps(5);
    EXPECT_LT(bob.position().Length(), 1.5f);
}

TEST_F(Joints, WheelJointDrivesACarAlongTheFloor) {
    StaticBox("Floor", {0, 0}, {60, 1});
    auto& car = Crate("Car", {0, 2}, {2, 0.4f});
    auto& back = Ball("Back", {-0.8f, 1.3f}, 0.4f);
    auto& front = Ball("Front", {0.8f, 1.3f}, 0.4f);
    for (Rigidbody2D* w : {&back, &front}) {
        auto& axle = car.gameObject().AddComponent<WheelJoint2D>();
        axle.SetConnectedBody(w);
        // The car is not rotated yet, so the difference of the two positions is already the anchor
        // in its local space.
        axle.SetAnchor(w->position() - car.position());
        axle.SetSuspension({4, 0.7f, 90});
        axle.SetUseMotor(true);
        // 720° per second is about 12.6 rad/s, or 5 units/s at the rim of a wheel of radius 0.4.
        // Over 2 s that leaves ample margin for the 2 units asked below.
        axle.SetMotor({-720, 50});  // clockwise wheels roll to the right
    }
    Steps(100);
    EXPECT_GT(car.position().x, 2.f);
    EXPECT_GT(car.position().y, 1.f) << "rides on its wheels";
    auto* axle = car.gameObject().GetComponent<WheelJoint2D>();
    EXPECT_LT(std::fabs(axle->jointTranslation()), 0.3f) << "the suspension stays near rest";
}

TEST_F(Joints, TargetJointPullsTowardsTheFinger) {
    Physics2D::SetGravity({0, 0});
    auto& ball = Ball("Ball", {0, 0});
    auto& grab = ball.gameObject().AddComponent<TargetJoint2D>();
    grab.SetMaxForce(500);
    grab.SetTarget({3, 2});
    Steps(100);
    EXPECT_NEAR(ball.position().x, 3.f, 0.05f);
    EXPECT_NEAR(ball.position().y, 2.f, 0.05f);
}

// Deactivating the connected body keeps the joint, destroying it removes the joint from the world.
// The rod component remains, and its now null connected body must not turn it into a joint to the
// world: the bob has to fall.
TEST_F(Joints, JointGoesAndComesBackWithItsBodies) {
    auto& anchor = Crate("Anchor", {0, 0}, {0.2f, 0.2f});
    anchor.SetBodyType(RigidbodyType2D::Static);
    auto& bob = Ball("Bob", {2, 0}, 0.2f);
    auto& rod = bob.gameObject().AddComponent<DistanceJoint2D>();
    rod.SetConnectedBody(&anchor);
    ASSERT_TRUE(rod.inWorld());
    anchor.gameObject().SetActive(false);
    EXPECT_TRUE(rod.inWorld()) << "an inactive body keeps its joints";
    anchor.gameObject().SetActive(true);
    GameObject::DestroyImmediate(&anchor.gameObject());
    EXPECT_FALSE(rod.inWorld());
    EXPECT_EQ(rod.connectedBody(), nullptr);
    Steps(10);
    EXPECT_LT(bob.position().y, -0.1f) << "falls free";
    EXPECT_EQ(Physics2D::jointCount(), 0);
}

// Holding 10 · 9.81 ≈ 98 exceeds the limit of 50 in the first steps. Breaking removes the
// component itself, not just the joint in the world.
TEST_F(Joints, BreakForceRemovesTheJoint) {
    auto& bob = Ball("Bob", {0, -1}, 0.2f);
    bob.SetMass(10);
    auto& rod = bob.gameObject().AddComponent<DistanceJoint2D>();
    rod.SetConnectedAnchor({0, 0});  // hung 1 below a point of the world
    rod.SetBreakForce(50);  // the bob weighs ~98
    Steps(2);
    EXPECT_EQ(bob.gameObject().GetComponent<DistanceJoint2D>(), nullptr);
    EXPECT_EQ(Physics2D::jointCount(), 0);
}

}  // namespace
}  // namespace physics_test
