/*
 * Simulates the same random-looking pile twice and compares a hash of all final poses, so a
 * difference in a single bit fails the test. The fixed seed makes both runs build the same scene,
 * and SetUp between them gives the second a fresh world.
 */
#include <cstdint>
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint2D.h"

namespace physics_test {
namespace {

using Determinism = PhysicsTest;

// A pile of balls and crates on a see-saw, 300 steps; FNV-1a over every pose's bits.
std::uint64_t RunPile() {
    PhysicsTest::StaticBox("Floor", {0, -1}, {30, 1});
    PhysicsTest::StaticBox("Left", {-8, 4}, {1, 10});
    PhysicsTest::StaticBox("Right", {8, 4}, {1, 10});
    auto& plank = PhysicsTest::Crate("Plank", {0, 1}, {8, 0.3f});
    auto& pivot = plank.gameObject().AddComponent<HingeJoint2D>();
    pivot.SetUseLimits(true);
    pivot.SetLimits({-20, 20});
    std::vector<Rigidbody2D*> bodies{&plank};
    std::uint32_t seed = 12345;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is in [0, 1).
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return float(seed >> 8) / float(1 << 24); };
    for (int i = 0; i < 40; ++i) {
        // Braced lists are evaluated left to right, which fixes the order of the draws.
        Vec2 at{-6 + 12 * next(), 3 + 10 * next()};
        bodies.push_back(i % 3 ? &PhysicsTest::Ball("B" + std::to_string(i), at, 0.2f + 0.3f * next())
                               : &PhysicsTest::Crate("C" + std::to_string(i), at, {0.3f + next(), 0.3f + next()}));
    }
    PhysicsTest::Steps(300);
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        // Feeds in the low byte first by shifting, so the machine's byte order does not matter.
        for (int k = 0; k < 4; ++k) h = (h ^ ((bits >> (8 * k)) & 0xFF)) * 1099511628211ull;
    };
    for (Rigidbody2D* rb : bodies) {
        mix(rb->position().x);
        mix(rb->position().y);
        mix(rb->rotation());
    }
    return h;
}

TEST_F(Determinism, SameSceneTwiceGivesTheSamePoses) {
    std::uint64_t first = RunPile();
    int contacts = Physics2D::contactCount();
    EXPECT_GT(contacts, 20) << "the pile really settled on itself";
    SetUp();
    EXPECT_EQ(RunPile(), first);
    EXPECT_EQ(Physics2D::contactCount(), contacts);
}

}  // namespace
}  // namespace physics_test
