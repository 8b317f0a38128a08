/*
 * Runs small 2D scenes through the physics engine and checks how bodies move: falling, bouncing,
 * sliding, being carried, teleported, constrained, slept and woken. Each test builds its scene
 * with the fixture's helpers, advances it with Steps at 0.02 s a step, and compares the outcome
 * with a value worked out by hand. The world is reached through static Physics2D calls, so
 * anything left from one case would disturb the next. Tests that loop over cases therefore call
 * SetUp again, which gtest itself runs only once before the body, or destroy the body at the end
 * of each pass.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

namespace physics_test {
namespace {

using Body = PhysicsTest;

// The ball's radius is 0.5, so it rests at 0.5 + 0.5 = 1. Falling 4 units takes about 0.9 s of the
// 3 s simulated, which leaves time to settle and fall asleep. The floor has a collider but no
// Rigidbody2D, so it counts in colliderCount and not in bodyCount.
TEST_F(Body, FallingBallLandsAndSleepsOnStaticFloor) {
    StaticBox("Floor", {0, 0}, {20, 1});  // top at y = 0.5
    auto& ball = Ball("Ball", {0, 5});
    Steps(1);
    EXPECT_LT(ball.transform().position().y, 5.f) << "the transform follows the body after a step";
    Steps(150);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.velocity().y, 0.f, 0.01f);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(ball.contactCount(), 1);
    EXPECT_EQ(Physics2D::bodyCount(), 1);
    EXPECT_EQ(Physics2D::colliderCount(), 2);
}

TEST_F(Body, BouncinessSetsTheReboundHeight) {
    // Dropped 4 units (bottom of the ball to the floor); rebounds to about e² of that.
    for (float e : {0.f, 0.5f, 0.9f}) {
        SetUp();
        StaticBox("Floor", {0, 0}, {20, 1});
        auto& ball = Ball("Ball", {0, 5});
        ball.gameObject().GetComponent<CircleCollider2D>()->SetBounciness(e);
        ball.SetAngularDrag(0);
        float apex = 0;
        bool bounced = false;
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            // Waits for real upward motion, or the start of the drop would be taken for the apex.
            // The 0.1 threshold keeps small solver jitter at e = 0 from counting as a bounce.
            if (ball.velocity().y > 0.1f) bounced = true;
            if (bounced) apex = std::max(apex, ball.position().y - 1.f);
        }
        // The centre drops from y = 5 to 1, so e = 0.5 should give 0.25 · 4 = 1 and e = 0.9 gives
        // 3.24. The tolerance grows with e: 0.02, 0.32 and 0.56 for the three cases.
        float want = e * e * 4.f;
        EXPECT_NEAR(apex, want, 0.15f * 4.f * e + 0.02f) << "bounciness " << e;
    }
}

TEST_F(Body, FrictionStopsASlidingCrate) {
    // Sliding at 5 units/s, friction μ (the floor's and the crate's mixed as √(μ₁μ₂)) takes
    // μ·g·dt off each step and stops it after v² / (2 μ g).
    struct Case {
        const char* name;
        float friction;
        bool offAfterTwoSteps;  // both frictions set to 0 while it slides
        float endSpeed;
        float stop;  // distance to rest, when it stops
    };
    // Rubber on rubber mixes to √(1·1) = 1 and stops after 25 / 19.62 ≈ 1.27 units. In the last
    // case two steps take off 2 · 0.196, and the crate then keeps sliding at about 4.61.
    const Case cases[] = {
        {"ice", 0, false, 5, 0},
        {"rubber", 1, false, 0, 25.f / (2 * 9.81f)},
        {"rubber, then ice", 1, true, 5 - 2 * 9.81f * 0.02f, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        auto& floorBox = StaticBox("Floor", {0, -0.5f}, {100, 1});
        auto& crate = Crate("Crate", {0, 0.5f}, {1, 1});
        // Friction pulls at the crate's base and could tip it; the stopping formula holds for pure
        // sliding only.
        crate.SetFreezeRotation(true);
        auto& box = *crate.gameObject().GetComponent<BoxCollider2D>();
        floorBox.SetFriction(c.friction);
        box.SetFriction(c.friction);
        Steps(5);  // settled on the floor
        crate.SetVelocity({5, 0});
        float start = crate.position().x;
        // Changes the friction under a running contact: the new value has to reach that contact,
        // not just later ones.
        if (c.offAfterTwoSteps) {
            Steps(2);
            floorBox.SetFriction(0);
            box.SetFriction(0);
        }
        Steps(100);
        EXPECT_NEAR(crate.velocity().x, c.endSpeed, 0.02f) << c.name;
        if (c.stop > 0) {
            EXPECT_NEAR(crate.position().x - start, c.stop, 0.1f) << c.name;
        }
    }
}

// The floor's top is at y = 0 and the pusher, 2 high, stands exactly on it. At 2 units/s for 2 s
// it goes from x = -3 to 1 whatever it meets, since neither gravity nor contacts change a
// kinematic body's velocity.
TEST_F(Body, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
    StaticBox("Floor", {0, -0.5f}, {40, 1});
    auto& pusher = Crate("Pusher", {-3, 1}, {1, 2});
    pusher.SetBodyType(RigidbodyType2D::Kinematic);
    pusher.SetVelocity({2, 0});
    auto& ball = Ball("Ball", {0, 0.5f});
    Steps(100);  // 2 s: the pusher travels 4 units
    EXPECT_NEAR(pusher.position().x, 1.f, 1e-3f);
    EXPECT_NEAR(pusher.position().y, 1.f, 1e-4f) << "no gravity on a kinematic body";
    EXPECT_NEAR(pusher.velocity().x, 2.f, 1e-4f) << "contacts do not slow it";
    // Touching centres are 0.5 + 0.5 = 1 apart; 0.9 allows for a little overlap in the solver.
    EXPECT_GT(ball.position().x, pusher.position().x + 0.9f) << "the ball was pushed ahead";
}

// Drag 0 in the air, 1 while touching something: set from the contacts each physics step.
struct GroundDrag : Component {
    void FixedUpdate() override {
        auto* rb = gameObject().GetComponent<Rigidbody2D>();
        rb->SetDrag(rb->contactCount() > 0 ? 1.f : 0.f);
    }
};

// The inner wall faces are at x = ±3 and the floor's top is at y = -4. A ball of radius 1
// therefore keeps its centre within ±2 and rests at y = -3, the numbers checked below.
TEST_F(Body, GrabbedThrownBodyFliesLandsAndRestsBetweenTheWalls) {
    StaticBox("Floor", {0, -4.5f}, {6, 1});
    StaticBox("WallLeft", {-3.5f, 0}, {1, 10});
    StaticBox("WallRight", {3.5f, 0}, {1, 10});
    auto& pet = Ball("Pet", {0, -3}, 1);
    pet.SetFreezeRotation(true);
    pet.gameObject().AddComponent<GroundDrag>();
    Steps(20);
    pet.SetKinematic(true);  // grabbed: follows the finger up
    // Ten moves of 0.3 carry the ball from y = -3 to 0. Each needs its own step, because
    // MovePosition sets a goal that the next step carries out.
    for (int i = 1; i <= 10; ++i) {
        pet.MovePosition({0, -3 + 0.3f * float(i)});
        Steps(1);
    }
    EXPECT_NEAR(pet.position().y, 0.f, 1e-3f);
    EXPECT_EQ(pet.velocity(), Vec2(0, 0));
    pet.SetKinematic(false);  // released with a flick
    pet.SetVelocity({6, 4});
    Steps(5);
    EXPECT_EQ(pet.drag(), 0.f) << "in the air";
    bool hitWall = false;
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        // Touching the right wall puts the centre at 2, so passing 1.4 shows that the flick
        // carried the ball across.
        hitWall |= pet.position().x > 1.4f;
        ASSERT_LT(std::fabs(pet.position().x), 2.f + 1e-3f) << "stays between the walls";
    }
    EXPECT_TRUE(hitWall);
    EXPECT_NEAR(pet.position().y, -3.f, 0.02f);
    EXPECT_TRUE(pet.IsSleeping());
    EXPECT_EQ(pet.drag(), 1.f) << "on the ground";
}

// The crate's front face would reach 1.2 + 0.5 = 1.7 even without the turn, while the ball starts
// at 1.5. The ball can only gain speed if the move is made as a sweep that contacts react to,
// although the crate's own velocity reads zero afterwards.
TEST_F(Body, MovePositionSweepsThereInOneStepAndKeepsTheVelocity) {
    auto& k = Crate("Hand", {0, 0}, {1, 1});
    k.SetBodyType(RigidbodyType2D::Kinematic);
    auto& ball = Ball("Ball", {2, 0});
    Physics2D::SetGravity({0, 0});
    k.MovePosition({1.2f, 0});  // overlaps the ball: it must be pushed, not tunnelled
    k.MoveRotation(30);
    Steps(1);
    EXPECT_NEAR(k.position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(k.rotation(), 30.f, 1e-3f);
    EXPECT_NEAR(k.transform().position().x, 1.2f, 1e-4f);
    EXPECT_EQ(k.velocity(), Vec2(0, 0)) << "MovePosition leaves no velocity behind";
    Steps(5);
    EXPECT_GT(ball.velocity().x, 0.f);
}

TEST_F(Body, TransformMovedByCodeTeleportsTheBody) {
    Physics2D::SetGravity({0, 0});
    auto& ball = Ball("Ball", {0, 0});
    Steps(1);
    // A transform written by code is picked up by the body at the next step. The body is 2D and
    // has no z, so the step must write back x and y without losing the 7.
    ball.transform().SetPosition({5, 3, 7});
    ball.transform().SetEulerAngles({0, 0, 45});
    Steps(1);
    EXPECT_NEAR(ball.position().x, 5.f, 1e-5f);
    EXPECT_NEAR(ball.position().y, 3.f, 1e-5f);
    EXPECT_NEAR(ball.rotation(), 45.f, 1e-3f);
    EXPECT_FLOAT_EQ(ball.transform().position().z, 7.f) << "depth is the transform's own";

    // The other direction needs no step: setting the body's position updates both its transform
    // and what queries such as OverlapPoint find.
    ball.SetPosition({-2, 1});  // at once, without a step
    ball.SetRotation(10);
    EXPECT_EQ(Physics2D::OverlapPoint({-2, 1}), ball.gameObject().GetComponent<CircleCollider2D>());
    EXPECT_NEAR(ball.transform().position().x, -2.f, 1e-6f);
    EXPECT_NEAR(ball.rotation(), 10.f, 1e-4f);
}

TEST_F(Body, ForcesImpulsesDampingAndGravityScale) {
    Physics2D::SetGravity({0, -10});
    struct Case {
        const char* name;
        void (*setup)(Rigidbody2D&);
        int steps;
        Vec2 velocity;
    };
    // Worked values: 2 / 4 = 0.5 for the impulse, 100 · 0.02 / 2 = 1 for the force, and 2 · -10 ·
    // 0.2 s = -4 for doubled gravity. The setups are lambdas without captures, as the plain
    // function pointer requires.
    const Case cases[] = {
        {"impulse over mass", [](Rigidbody2D& r) { r.SetGravityScale(0); r.SetMass(4); r.AddForce({2, 0}, ForceMode2D::Impulse); }, 1, {0.5f, 0}},
        {"force over one step", [](Rigidbody2D& r) { r.SetGravityScale(0); r.SetMass(2); r.AddForce({100, 0}); }, 1, {1.f, 0}},
        {"gravity scale 2", [](Rigidbody2D& r) { r.SetGravityScale(2); }, 10, {0, -4.f}},
        {"gravity scale -1", [](Rigidbody2D& r) { r.SetGravityScale(-1); }, 10, {0, 2.f}},
        // v *= 1 / (1 + dt · drag) each step: 10 steps of drag 5 at 0.02 s.
        {"drag", [](Rigidbody2D& r) { r.SetGravityScale(0); r.SetDrag(5); r.SetVelocity({10, 0}); }, 10,
         {10.f * std::pow(1.f / 1.1f, 10.f), 0}},
    };
    for (const Case& c : cases) {
        auto& rb = Ball(c.name, {0, 0});
        c.setup(rb);
        Steps(c.steps);
        EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-3f) << c.name;
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-3f) << c.name;
        // All cases share one world and start at the origin, so the ball must be gone at once or
        // the next one would collide with it.
        GameObject::DestroyImmediate(&rb.gameObject());
    }
}

TEST_F(Body, MassIsSetOrComesFromDensity) {
    auto& rb = Crate("Crate", {0, 0}, {2, 1});
    auto& box = *rb.gameObject().GetComponent<BoxCollider2D>();
    EXPECT_NEAR(rb.mass(), 1.f, 1e-5f) << "1 kg whatever the size";
    rb.SetMass(10);
    box.SetSize({4, 4});
    EXPECT_NEAR(rb.mass(), 10.f, 1e-4f) << "a set mass survives shape changes";
    float inertia10 = rb.inertia();
    // A solid box has inertia m (w² + h²) / 12, here 10 · 32 / 12 ≈ 26.7.
    EXPECT_NEAR(inertia10, 10.f * (16 + 16) / 12.f, 0.05f) << "the box's inertia, scaled to its mass";
    rb.SetUseAutoMass(true);
    EXPECT_NEAR(rb.mass(), 16.f, 1e-3f) << "density 1 × area 16";
    box.SetDensity(3);
    EXPECT_NEAR(rb.mass(), 48.f, 1e-3f);
    // Auto mass only overrides the set mass while it is on; switching it off brings the 10 back.
    rb.SetUseAutoMass(false);
    EXPECT_NEAR(rb.mass(), 10.f, 1e-4f);
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb.mass(), 0.f);
}

// The impulse of 5 on 1 kg gives 5 units/s along y, about 2 units in 0.4 s, so y ends near 4. The
// same push along x and the torque must leave no trace on the frozen axes.
TEST_F(Body, ConstraintsHoldTheFrozenAxes) {
    Physics2D::SetGravity({0, 0});
    auto& rb = Crate("Crate", {1, 2}, {1, 1});
    rb.SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    rb.AddForce({5, 5}, ForceMode2D::Impulse);
    rb.AddTorque(10, ForceMode2D::Impulse);
    Steps(20);
    EXPECT_FLOAT_EQ(rb.position().x, 1.f);
    EXPECT_GT(rb.position().y, 3.f);
    EXPECT_FLOAT_EQ(rb.rotation(), 0.f);
    EXPECT_TRUE(rb.freezeRotation());
}

// Without bullet mode the shot stands at x = -3, -1.2, 0.6 and 2.4 after successive steps, so it
// never overlaps the plank around x = 0. The plank is dynamic, and its mass of 1000 keeps the hit
// from carrying it along noticeably.
TEST_F(Body, BulletsDoNotTunnelThroughMovingBodies) {
    for (bool bullet : {false, true}) {
        SetUp();
        Physics2D::SetGravity({0, 0});
        auto& plank = Crate("Plank", {0, 0}, {0.1f, 4});
        plank.SetMass(1000);
        auto& shot = Ball("Shot", {-3, 0}, 0.05f);
        shot.SetBullet(bullet);
        shot.SetVelocity({90, 0});  // 1.8 units a step, 18 times the plank's thickness
        Steps(3);
        if (bullet) {
            EXPECT_LT(shot.position().x, 0.f) << "stopped at the plank";
        } else {
            EXPECT_GT(shot.position().x, 2.f) << "went through: what bullet mode is for";
        }
    }
}

// A sleeping body stays put despite the velocity set just before. Once awake, 5 steps at 1 unit/s
// cover 0.1.
TEST_F(Body, SleepAndWake) {
    Physics2D::SetGravity({0, 0});
    auto& rb = Ball("Ball", {0, 0});
    rb.SetVelocity({1, 0});
    rb.Sleep();
    Steps(5);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_FLOAT_EQ(rb.position().x, 0.f);
    rb.WakeUp();
    rb.SetVelocity({1, 0});
    Steps(5);
    EXPECT_TRUE(rb.IsAwake());
    EXPECT_NEAR(rb.position().x, 0.1f, 1e-4f);
}

TEST_F(Body, PixelScaleKeepsTheSolverInMetres) {
    // The scale has to be set before the first body exists, as the refused second call shows.
    // Default gravity becomes 9.81 · 100 units/s².
    ASSERT_TRUE(Physics2D::SetUnitsPerMetre(100));
    EXPECT_NEAR(Physics2D::gravity().y, -981.f, 1e-2f);
    StaticBox("Floor", {0, 0}, {2000, 100});
    auto& ball = Ball("Ball", {0, 500}, 50);
    ball.SetUseAutoMass(true);
    EXPECT_FALSE(Physics2D::SetUnitsPerMetre(1)) << "not once bodies exist";
    Steps(150);
    EXPECT_NEAR(ball.position().y, 100.f, 2.f);
    // The mass comes from the radius in metres: π · 0.5² ≈ 0.785. Taken in units, radius 50 would
    // give about 7854.
    EXPECT_NEAR(ball.mass(), 3.14159f * 0.25f, 1e-3f) << "radius 0.5 m at density 1";
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(Body, EdgeStripsHoldFromEitherSideInEitherWinding) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool loop;
        float rest;  // where a ball dropped at x = 0.5 from y = 3 comes to rest
    };
    // At x = 0.5 the strip's right half, rising 0.5 over 5 units, is at y = -0.45; adding the
    // ball's radius gives 0.05. Inside the loops the floor is at y = -1, hence -0.5. Each shape
    // appears in both windings.
    const Case cases[] = {
        {"strip left to right", {{-5, 0}, {0, -0.5f}, {5, 0}}, false, 0.5f - 0.45f},
        {"strip right to left", {{5, 0}, {0, -0.5f}, {-5, 0}}, false, 0.5f - 0.45f},
        {"box walked anticlockwise", {{-4, -1}, {4, -1}, {4, 6}, {-4, 6}}, true, -0.5f},
        {"box walked clockwise", {{-4, -1}, {-4, 6}, {4, 6}, {4, -1}}, true, -0.5f},
    };
    for (const Case& c : cases) {
        SetUp();
        auto& edge = Object("Edge", {0, 0}).AddComponent<EdgeCollider2D>();
        ASSERT_TRUE(edge.SetPoints(c.points, c.loop)) << c.name;
        auto& ball = Ball("Ball", {0.5f, 3});
        // A ball free to turn would roll down the slope towards x = 0.
        ball.SetFreezeRotation(true);
        Steps(150);
        EXPECT_NEAR(ball.position().y, c.rest, 0.1f) << c.name;
    }
}

}  // namespace
}  // namespace physics_test

#include "engine/automation/Console.h"

namespace physics_test {
namespace {

// Compares the whole status line, so a new field or another number format breaks this test.
TEST_F(Body, ConsoleReadsAndDrivesTheWorld) {
    Physics2D::RegisterConsoleCommands();
    StaticBox("Floor", {0, 0}, {20, 1});
    auto& ball = Ball("Ball", {0, 3});
    Steps(60);
    auto r = Console::Run("physics");
    ASSERT_TRUE(r.ok) << r.output;
    EXPECT_EQ(r.output,
              "bodies=1 awake=0 colliders=2 joints=0 contacts=1 triggers=0 gravity=0.000,-9.810 unitsPerMetre=1")
        << "landed and asleep";
    // The ball is asleep here, so the command must also wake it. Under +5 it rises about 0.5 · 5 ·
    // 0.6² = 0.9, from 1 to roughly 1.9.
    r = Console::Run("physics gravity 0 5");
    ASSERT_TRUE(r.ok);
    EXPECT_NE(r.output.find("gravity=0.000,5.000"), std::string::npos);
    Steps(30);
    EXPECT_GT(ball.position().y, 1.5f) << "the new gravity lifts it off the floor";
    EXPECT_FALSE(Console::Run("physics gravity up").ok);
    EXPECT_NE(ball.Describe().find("type=dynamic"), std::string::npos);
    Console::Unregister("physics");
}

}  // namespace
}  // namespace physics_test
