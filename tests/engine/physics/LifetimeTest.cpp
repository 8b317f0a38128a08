/*
 * Checks that the physics world stays in step with the objects when bodies, colliders, joints and
 * scenes come and go, even from inside contact hooks. Chaos makes one planned set of changes in a
 * hook, and Churn makes pseudo-random ones in every hook it gets. The tests compare Physics2D's
 * counts with the objects that should exist, then step on to see that the rest still simulates.
 * Ref handles let them hold bodies that may be destroyed at any step.
 */
#include "PhysicsFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/HingeJoint2D.h"

namespace physics_test {
namespace {

using Lifetime = PhysicsTest;

// On its first contact: destroys what it hit at once, spawns a new ball, and switches its own
// collider off. None of it may reach the solver before the hooks are done.
struct Chaos : Component {
    // -1 marks a hook that has not run, so it cannot be mistaken for a real count.
    int bodiesDuringHook = -1, collidersDuringHook = -1;
    Rigidbody2D* spawned = nullptr;
    bool done = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (done) return;
        done = true;
        // The hit object goes first, so the counts below are taken with one body already removed
        // and another still waiting to enter.
        GameObject::DestroyImmediate(c.gameObject);
        auto& g = GameObject::Create("Spawned");
        g.transform().SetPosition({5, 3, 0});
        spawned = &g.AddComponent<Rigidbody2D>();
        g.AddComponent<CircleCollider2D>();
        spawned->AddForce({0, 4}, ForceMode2D::Impulse);
        gameObject().GetComponent<Collider2D>()->SetEnabled(false);
        bodiesDuringHook = Physics2D::bodyCount();
        collidersDuringHook = Physics2D::colliderCount();
    }
};

TEST_F(Lifetime, ChangesMadeInsideAContactHookWaitForTheStepToEnd) {
    StaticBox("Floor", {0, 0}, {20, 1});
    auto& a = Ball("A", {0, 2});
    auto& chaos = a.gameObject().AddComponent<Chaos>();
    // At 0.99 the ball overlaps the floor slightly and has its contact from the start. Its top is
    // just under A's bottom at 1.5, so A hits B and not the floor.
    auto& b = Ball("B", {0, 0.99f});  // resting on the floor, right under A
    b.gameObject().AddComponent<Recorder>();
    EXPECT_EQ(Physics2D::bodyCount(), 2);
    Steps(40);
    ASSERT_TRUE(chaos.done);
    EXPECT_EQ(chaos.bodiesDuringHook, 1) << "B's removal counts at once, the new body is not in yet";
    EXPECT_EQ(Physics2D::bodyCount(), 2) << "A and the spawned ball";
    EXPECT_EQ(Physics2D::colliderCount(), 2) << "floor and spawned; A's collider is off";
    ASSERT_NE(chaos.spawned, nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    Steps(60);
    EXPECT_NEAR(chaos.spawned->position().y, 1.f, 0.05f) << "the spawned ball simulated and landed";
    EXPECT_LT(a.position().y, -1.f) << "A, without its collider, fell through the floor";
}

// Deactivating the ball sends the floor its exit at once, without a step, and queries stop seeing
// it. On reactivation the body takes its place from the transform, which was moved in the
// meantime.
TEST_F(Lifetime, DeactivationTakesTheBodyOutAndReactivationRestoresIt) {
    auto& floorBox = StaticBox("Floor", {0, 0}, {20, 1});
    auto& floorRec = floorBox.gameObject().AddComponent<Recorder>();
    auto& ball = Ball("Ball", {0, 3});
    Steps(60);
    ASSERT_EQ(floorRec.log, std::vector<std::string>{"enter Ball"});

    ball.gameObject().SetActive(false);
    EXPECT_EQ(floorRec.log, (std::vector<std::string>{"enter Ball", "exit Ball"})) << "told at once";
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).collider, &floorBox) << "the ray passes where the ball was";
    // With the floor gone too, a ball that was still simulated would drop and fail the check
    // below.
    floorBox.gameObject().SetActive(false);
    Steps(30);
    EXPECT_NEAR(ball.transform().position().y, 1.f, 0.02f) << "an inactive body does not fall";

    floorBox.gameObject().SetActive(true);
    ball.transform().SetPosition({0, 3, 0});
    ball.gameObject().SetActive(true);
    ball.SetVelocity({0, 0});
    Steps(60);
    EXPECT_NEAR(ball.position().y, 1.f, 0.02f) << "back at the moved transform, landing again";
    EXPECT_EQ(floorRec.log.back(), "enter Ball");
}

TEST_F(Lifetime, VelocitySurvivesDeactivation) {
    // Without gravity the velocity has no reason to change, so any difference comes from leaving
    // and re-entering the world.
    Physics2D::SetGravity({0, 0});
    auto& ball = Ball("Ball", {0, 0});
    ball.SetVelocity({3, 1});
    Steps(1);
    ball.gameObject().SetActive(false);
    Steps(5);
    ball.gameObject().SetActive(true);
    EXPECT_NEAR(ball.velocity().x, 3.f, 1e-5f);
    EXPECT_NEAR(ball.velocity().y, 1.f, 1e-5f);
}

TEST_F(Lifetime, DestroyingTheBodyLeavesItsCollidersAsStaticGeometry) {
    auto& shelf = Crate("Shelf", {0, 0}, {4, 1});
    // Keeps the shelf at y = 0 while it is still a dynamic body, so that its top is at 0.5 for the
    // ball later.
    shelf.SetGravityScale(0);
    Steps(1);
    GameObject::Destroy(&shelf);  // the component, at the end of the frame
    Steps(1);
    EXPECT_EQ(Physics2D::bodyCount(), 0);
    EXPECT_EQ(Physics2D::colliderCount(), 1);
    auto& ball = Ball("Ball", {0, 3});
    Steps(60);
    EXPECT_NEAR(ball.position().y, 1.f, 0.02f) << "landed on the now static shelf";
}

TEST_F(Lifetime, PerColliderEnable) {
    auto& floorBox = StaticBox("Floor", {0, 0}, {20, 1});
    auto& ball = Ball("Ball", {0, 3});
    floorBox.SetEnabled(false);
    // In 0.6 s the ball falls about 1.8 units and its lower edge is still above the floor's top at
    // 0.5. The floor is therefore back in time to catch it.
    Steps(30);
    EXPECT_LT(ball.position().y, 2.f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    floorBox.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &floorBox);
    Steps(60);
    EXPECT_NEAR(ball.position().y, 1.f, 0.02f);
}

TEST_F(Lifetime, SceneTeardownGivesAFreshWorld) {
    for (bool hooks : {true, false}) {  // an orderly unload, and a kill without hooks
        Physics2D::SetGravity({0, 5});
        StaticBox("Floor", {0, 0}, {20, 1}).gameObject().AddComponent<Recorder>();
        auto& a = Ball("A", {0, 1});
        auto& b = Ball("B", {0, 2});
        b.gameObject().AddComponent<HingeJoint2D>().SetConnectedBody(&a);
        Physics2D::SetGravity({0, -9.81f});
        Steps(10);
        ASSERT_EQ(Physics2D::jointCount(), 1);
        // Leaves an unusual gravity in place on purpose: reading -9.81 after the clear then proves
        // a reset to the default.
        Physics2D::SetGravity({0, 5});
        World::Clear(hooks);
        EXPECT_EQ(Physics2D::bodyCount(), 0);
        EXPECT_EQ(Physics2D::colliderCount(), 0);
        EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-5f) << "settings belong to the scene that set them";
    }
}

// The scene for kept objects has a world of its own, with its own gravity and body count, chosen
// by the optional scene argument. The ball takes 5 steps on each side of the load, 10 · 0.02 s at
// 1 unit/s, so it ends at 0.2 only if no step or velocity is lost.
TEST_F(Lifetime, BodyKeptAcrossASceneLoadMovesToTheKeptWorld) {
    int first = SceneManager::Register("First", [](Scene&) { StaticBox("Floor", {0, -5}, {20, 1}); });
    int second = SceneManager::Register("Second", [](Scene&) {});
    const Scene& kept = SceneManager::dontDestroyOnLoadScene();
    Physics2D::SetGravity({0, 0}, &kept);
    SceneManager::LoadSceneImmediate(first);
    Physics2D::SetGravity({0, 0});
    auto& ball = Ball("Ball", {0, 0});
    ball.SetVelocity({1, 0});
    GameObject::DontDestroyOnLoad(&ball.gameObject());
    Steps(5);
    SceneManager::LoadSceneImmediate(second);
    Steps(5);
    EXPECT_EQ(Physics2D::bodyCount(), 0);
    EXPECT_EQ(Physics2D::bodyCount(&kept), 1);
    EXPECT_NEAR(ball.position().x, 0.2f, 1e-4f) << "kept moving through the load";
    EXPECT_NEAR(ball.velocity().x, 1.f, 1e-4f);
    // The kept scene survives scene loads, so its gravity is put back by hand.
    Physics2D::SetGravity({0, -9.81f}, &kept);
    SceneManager::ClearBuildList();
}

// Every hook does something structural: destroys the other side at once, spawns, switches
// colliders and objects off and on, adds and removes joints. The world must stay consistent.
struct Churn : Component {
    static inline std::uint32_t seed = 1;
    static inline int acts = 0;
    // Points to the running test's local list and doubles as the switch for all hooks: while it is
    // null, Act does nothing.
    static inline std::vector<Ref<Rigidbody2D>>* all = nullptr;
    static std::uint32_t Next() { return seed = seed * 1664525u + 1013904223u; }
    void Act(GameObject* other) {
        if (!all) return;  // the test is over: teardown exits stay quiet
        ++acts;
        // The top three bits give 0 to 7. Cases 0 to 5 have one chance in eight each, and 6 and 7
        // both fall to the default, which destroys the object itself.
        switch (Next() >> 29) {
            case 0:
                // Only objects with a Churn may be removed, which spares the floor and the zone.
                // The own object is left out because its hook is still running.
                if (other && other->GetComponent<Churn>() && other != &gameObject()) GameObject::DestroyImmediate(other);
                break;
            case 1: {
                auto& rb = PhysicsTest::Ball("Spawn", {float(Next() % 8) - 4.f, 6}, 0.3f);
                rb.gameObject().AddComponent<Churn>();
                // Spawned balls must join the list, or bodyCount would exceed the test's own
                // count.
                all->emplace_back(&rb);
                break;
            }
            case 2:
                if (auto* c = gameObject().GetComponent<Collider2D>()) c->SetEnabled(!c->enabled());
                break;
            case 3:
                if (other && other->GetComponent<Churn>()) other->SetActive(false);
                break;
            case 4:
                if (auto* j = gameObject().GetComponent<HingeJoint2D>()) GameObject::Destroy(j);
                else gameObject().AddComponent<HingeJoint2D>();
                break;
            case 5:
                if (auto* rb = gameObject().GetComponent<Rigidbody2D>())
                    rb->SetBodyType(rb->isKinematic() ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
                break;
            default:
                // Removes itself with the deferred Destroy, unlike case 0, since this hook has yet
                // to return.
                GameObject::Destroy(&gameObject());
        }
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Act(c.gameObject); }
    void OnCollisionExit2D(const Collision2D& c) override { Act(c.gameObject); }
    void OnTriggerEnter2D(Collider2D& o) override { Act(&o.gameObject()); }
};

TEST_F(Lifetime, ChurnInsideHooksKeepsTheWorldConsistent) {
    for (std::uint32_t seed : {99u, 7u, 2024u, 31337u, 5u}) {
        SetUp();
        std::vector<Ref<Rigidbody2D>> balls;
        Churn::all = &balls;
        Churn::seed = seed;
        Churn::acts = 0;
        StaticBox("Floor", {0, -0.5f}, {10, 1});
        StaticBox("Zone", {0, 2}, {10, 0.5f}).SetTrigger(true);
        for (int i = 0; i < 40; ++i) {
            // Five rows of eight: x runs from -4 to 3 and y from 1 to 5. The row at y = 2 starts
            // inside the trigger zone, so trigger hooks fire early.
            auto& rb = Ball("B" + std::to_string(i), {float(i % 8) - 4.f, 1 + float(i / 8)}, 0.3f);
            rb.gameObject().AddComponent<Churn>();
            balls.emplace_back(&rb);
        }
        for (int step = 0; step < 200; ++step) {
            Steps(1);
            int alive = 0;
            // A Ref turns false once its body is destroyed. Deactivated balls still count as alive
            // here, and bodyCount has to include them too.
            for (auto& r : balls) alive += r ? 1 : 0;
            ASSERT_EQ(Physics2D::bodyCount(), alive) << "seed " << seed << " step " << step;
            // Case 3 and the disabled objects would otherwise thin out the pile until few hooks
            // fire.
            if (step % 20 == 0)  // bring the switched-off ones back
                for (auto& r : balls)
                    if (r && !r->gameObject().activeSelf()) r->gameObject().SetActive(true);
        }
        EXPECT_GT(Churn::acts, 40) << "seed " << seed << ": the hooks really churned";
        // Must come before the clear: teardown can send exits, and those hooks would go on
        // spawning and destroying.
        Churn::all = nullptr;
        World::Clear();
    }
}

}  // namespace
}  // namespace physics_test
