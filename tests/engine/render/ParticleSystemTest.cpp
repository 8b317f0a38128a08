/*
 * Drives the particle system by hand through fixed time steps and checks its counters, live
 * particles and state flags against values worked out in advance. The fixture clears the world and
 * the clock around each test, hands out a system that is silent until a test sets a rate, a burst
 * or an explicit emit, and turns seconds into whole steps. Settings go in before the first step;
 * after that, results are read back from the statistics and the particle list. The last two tests
 * need no world: they sample emission shapes and colour gradients directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Particles : ::testing::Test {
    void SetUp() override {
        // Cleared both before and after, so objects left by other code cannot leak in, and a
        // changed clock, such as the time scale of 0 set in one test below, cannot leak out.
        World::Clear();
        Time::Reset();
    }
    void TearDown() override {
        World::Clear();
        Time::Reset();
    }
    // A system that emits nothing by itself: tests switch on what they look at.
    static ParticleSystem& System(const char* name = "Emitter", Transform* parent = nullptr) {
        auto& ps = GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        // A fixed seed keeps random picks the same from run to run, so a failure can be repeated.
        ps.main.seed = 7;
        // Long enough that nothing dies of age in tests that don't set a lifetime of their own, so
        // the live count equals the emitted count.
        ps.main.startLifetime = 10.f;
        ps.main.startSpeed = 0.f;
        ps.emission.rateOverTime = 0.f;
        return ps;
    }
    static void Run(ParticleSystem& ps, float seconds, float dt = kFrame) {
        // Rounds to the nearest whole step, since truncating could lose one when the float
        // quotient lands just under an integer: 0.25 s gives 15 steps of 1/60.
        int frames = int(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) ps.Simulate(dt);
    }
};

TEST_F(Particles, RateEmitsItsCountOverASecondAtAnyFrameRate) {
    struct Case { float rate; float dt; };
    // Most of these rates yield a fraction of a particle per step, e.g. 3 a second at 0.25 s is
    // 0.75, so the remainder has to carry over between steps for the total to come out right.
    const Case cases[] = {{10.f, 1.f / 60}, {37.5f, 1.f / 60}, {120.f, 1.f / 30}, {45.f, 1.f / 144}, {3.f, 0.25f}};
    for (const Case& c : cases) {
        World::Clear();
        ParticleSystem& ps = System();
        ps.emission.rateOverTime = c.rate;
        Run(ps, 1.f, c.dt);
        // One particle of slack covers a fractional total, such as 37.5, and rounding in the
        // summed steps.
        EXPECT_NEAR(double(ps.stats().emitted), c.rate, 1.0) << c.rate << " at " << c.dt;
        EXPECT_EQ(ps.particleCount(), int(ps.stats().emitted));
    }
}

TEST_F(Particles, BurstsFireAtTheirTimesEachCycleAndEachLoop) {
    ParticleSystem& ps = System();
    ps.main.duration = 2.f;
    // One loop gives 2 at 0 s, then 5 each at 0.5, 0.7 and 0.9 s: 17 in all. The second loop
    // starts at 2 s, so its bursts fall at 2.0, 2.5, 2.7 and 2.9 s and bring the total to 34.
    ps.emission.bursts = {{.time = 0.f, .count = 2.f}, {.time = 0.5f, .count = 5.f, .cycles = 3, .interval = 0.2f}};
    struct Check { float at; std::uint64_t emitted; };
    // Times sit between frames, so each check sees the bursts before it and none after.
    const Check checks[] = {{0.02f, 2}, {0.49f, 2}, {0.52f, 7}, {0.69f, 7}, {0.72f, 12}, {0.92f, 17},
                            {1.99f, 17}, {2.02f, 19}, {2.52f, 24}, {2.96f, 34}};
    float t = 0.f;
    for (const Check& c : checks) {
        // Time carries over from check to check, and stepping stops at the last whole frame not
        // past the mark: 0.52 s is reached with 31 frames, at about 0.517 s.
        while (t + kFrame <= c.at) {
            ps.Simulate(kFrame);
            t += kFrame;
        }
        EXPECT_EQ(ps.stats().emitted, c.emitted) << "at " << c.at;
    }
}

TEST_F(Particles, EndlessBurstCyclesStopAtTheDurationOfAOneShotSystem) {
    ParticleSystem& ps = System();
    ps.main.duration = 1.f;
    ps.main.looping = false;
    ps.main.startLifetime = 0.5f;
    ps.emission.bursts = {{.time = 0.f, .count = 3.f, .cycles = 0, .interval = 0.25f}};
    // The burst at 0.75 s lives until 1.25 s, so at 1.2 s emission is over but particles remain;
    // the next 0.2 s outlasts them.
    Run(ps, 1.2f);
    EXPECT_EQ(ps.stats().emitted, 12u);  // 0, 0.25, 0.5, 0.75; 1.0 is past the cycle
    EXPECT_TRUE(ps.isPlaying());         // the last particles still live
    EXPECT_FALSE(ps.isEmitting());
    Run(ps, 0.2f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    // Played again while the last cycle's particles still fall: a new cycle at once.
    ps.Play();
    // The emitted counter is not reset by Play, so the second cycle's 12 add to the first 12.
    Run(ps, 1.2f);
    ASSERT_EQ(ps.stats().emitted, 24u);
    ps.Play();
    // The restarted cycle begins at time 0, so its first burst of 3 lands within this single step.
    ps.Simulate(kFrame);
    EXPECT_EQ(ps.stats().emitted, 27u);
    EXPECT_TRUE(ps.isEmitting());
    Run(ps, 1.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, LifetimeEndsParticles) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = 0.5f;
    // Emit spawns directly, even though the emission rate is 0.
    ps.Emit(10);
    Run(ps, 0.45f);
    EXPECT_EQ(ps.particleCount(), 10);
    Run(ps, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
    // Steady emission settles at rate times lifetime.
    ps.emission.rateOverTime = 40.f;
    Run(ps, 2.f);
    // 40 a second times 0.5 s is 20; the 2 s run is four lifetimes, long enough for deaths to
    // balance births.
    EXPECT_NEAR(ps.particleCount(), 20, 1);
}

TEST_F(Particles, MotionFollowsGravityVelocityAndDragAsIntegrated) {
    struct Case { const char* name; Vec2 gravity; Vec2 added; float drag; };
    const Case cases[] = {
        {"thrown", {0.f, -10.f}, {}, 0.f},
        {"thrown in wind", {0.f, -10.f}, {0.5f, 1.f}, 0.f},
        {"dragged", {}, {}, 2.f},
    };
    for (const Case& c : cases) {
        World::Clear();
        ParticleSystem& ps = System();
        // Direction 0 launches along +x, so x shows the throw and the drag while y shows gravity
        // alone, plus any added velocity.
        ps.shape = {.shape = EmitterShape::Point, .direction = 0.f};
        ps.main.startSpeed = 2.f;
        ps.main.gravityModifier = 1.f;
        ps.gravity = c.gravity;
        ps.lifetime.velocity = c.added;
        ps.lifetime.drag = c.drag;
        ps.Emit(1);
        // Uneven frames: the result must not depend on how time was cut.
        float t = 0.f;
        // The steps sum to 0.5 s. Plain Euler steps of this size would miss the height by about
        // 0.4 units, far outside the 1e-4 tolerance, so each step has to integrate exactly.
        for (float dt : {0.01f, 0.03f, 0.016f, 0.05f, 0.02f, 0.1f, 0.004f, 0.27f}) {
            ps.Simulate(dt);
            t += dt;
        }
        ASSERT_EQ(ps.particleCount(), 1);
        const Particle& p = ps.particles()[0];
        if (c.drag == 0.f) {
            EXPECT_NEAR(p.position.x, 2.f * t + c.added.x * t, 1e-4) << c.name;
            EXPECT_NEAR(p.position.y, c.added.y * t + 0.5f * c.gravity.y * t * t, 1e-4) << c.name;
            // The added velocity shifts the position but must not show up in the particle's own
            // velocity.
            EXPECT_NEAR(p.velocity.y, c.gravity.y * t, 1e-4) << c.name;
        } else {
            // With drag 2 after 0.5 s the speed is 2·e^-1, about 0.736, and the distance about
            // 0.632.
            EXPECT_NEAR(p.velocity.x, 2.f * std::exp(-c.drag * t), 1e-4) << c.name;
            EXPECT_NEAR(p.position.x, 2.f * (1.f - std::exp(-c.drag * t)) / c.drag, 1e-4) << c.name;
        }
    }
}

TEST_F(Particles, SizeColourAndRotationChangeOverLife) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = 2.f;
    ps.main.startSize = 0.4f;
    ps.main.startColor = Color{1.f, 0.5f, 0.f, 1.f};
    ps.lifetime.size = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    // Colour and alpha have separate keys. At 0.75 of life the colour is (0.25, 0.25, 1) and
    // alpha, halfway between its last two keys, is 0.5; the result is multiplied by the start
    // colour.
    ps.lifetime.color = ColorGradient({{0.f, colors::White}, {1.f, Color{0.f, 0.f, 1.f, 1.f}}}, {{0.f, 1.f}, {0.5f, 1.f}, {1.f, 0.f}});
    ps.lifetime.rotationSpeed = 90.f;
    ps.Emit(1);
    Run(ps, 1.5f);  // three quarters of its life
    const Particle& p = ps.particles()[0];
    // Start size 0.4 times the curve's 0.25 at this age.
    EXPECT_NEAR(ps.SizeOf(p), 0.1f, 1e-3);
    Color c = ps.ColorOf(p);
    EXPECT_NEAR(c.r, 0.25f, 1e-3);  // start red times a quarter-white
    EXPECT_NEAR(c.g, 0.125f, 1e-3);
    EXPECT_NEAR(c.b, 0.f, 1e-3);    // start blue is 0
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    EXPECT_NEAR(p.rotation, 135.f, 1e-2);
}

TEST_F(Particles, PoolNeverGrowsPastTheMaximum) {
    ParticleSystem& ps = System();
    ps.main.maxParticles = 50;
    ps.emission.rateOverTime = 1000.f;
    ps.Simulate(kFrame);
    // Taken after the first step, when the pool has its full capacity; the same pointer at the end
    // shows the storage was never reallocated.
    const Particle* storage = ps.particles().data();
    std::size_t capacity = ps.capacity();
    EXPECT_EQ(capacity, 50u);
    Run(ps, 1.f);
    // A direct emit has to respect the limit too: the pool is already full, so all 20 are dropped.
    ps.Emit(20);
    EXPECT_EQ(ps.particleCount(), 50);
    EXPECT_EQ(ps.stats().emitted, 50u);  // dropped particles are not emitted
    EXPECT_EQ(ps.capacity(), capacity);
    EXPECT_EQ(ps.particles().data(), storage);
}

TEST_F(Particles, StopPauseAndClear) {
    ParticleSystem& ps = System();
    ps.main.startLifetime = 0.5f;
    ps.main.startSpeed = 1.f;
    ps.emission.rateOverTime = 100.f;
    Run(ps, 0.3f);
    int before = ps.particleCount();
    ASSERT_GT(before, 20);

    ps.Pause();
    // A copy, because the system's own list would change along with any movement the test is meant
    // to catch.
    std::vector<Particle> frozen(ps.particles().begin(), ps.particles().end());
    // Twice the lifetime: if ageing went on during a pause, no particle would be left.
    Run(ps, 1.f);
    ASSERT_EQ(ps.particleCount(), before);
    EXPECT_EQ(ps.particles()[0].position, frozen[0].position);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());

    ps.Stop();  // emission ends, the particles live on
    std::uint64_t emitted = ps.stats().emitted;
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // The youngest particles were born just before the stop and live 0.5 s, so some remain after
    // 0.25 s and none after 0.55 s.
    Run(ps, 0.25f);
    EXPECT_GT(ps.particleCount(), 0);
    Run(ps, 0.3f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(ps.stats().emitted, emitted);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();  // restarts
    Run(ps, 0.2f);
    ASSERT_GT(ps.particleCount(), 0);
    ps.Clear();  // removes them but keeps playing
    EXPECT_EQ(ps.particleCount(), 0);
    Run(ps, 0.1f);
    EXPECT_GT(ps.particleCount(), 0);
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    Run(ps, 0.1f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, StartDelayPrewarmAndPlayOnEnable) {
    ParticleSystem& delayed = System("Delayed");
    delayed.main.startDelay = 0.5f;
    delayed.emission.rateOverTime = 20.f;
    Run(delayed, 0.45f);
    EXPECT_EQ(delayed.particleCount(), 0);
    // One second in total, of which the delay takes half: 0.5 s at 20 a second is 10.
    Run(delayed, 0.55f);
    EXPECT_NEAR(delayed.particleCount(), 10, 1);

    ParticleSystem& warm = System("Warm");
    warm.main.duration = 2.f;
    warm.main.startLifetime = 1.f;
    warm.main.prewarm = true;
    warm.emission.rateOverTime = 30.f;
    // A single step is enough: the prewarmed system already holds its steady count, 30 a second
    // times 1 s of life.
    warm.Simulate(kFrame);
    EXPECT_NEAR(warm.particleCount(), 30, 2);  // as if it had run a whole cycle

    auto& go = GameObject::Create("Idle");
    // Deactivated before the component is added, so playOnEnable can be switched off before the
    // object is first enabled.
    go.SetActive(false);
    auto& idle = go.AddComponent<ParticleSystem>();
    idle.main.playOnEnable = false;
    go.SetActive(true);
    Run(idle, 0.5f);
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_EQ(idle.particleCount(), 0);
    idle.Play();
    Run(idle, 0.5f);
    EXPECT_GT(idle.particleCount(), 0);
    go.SetActive(false);  // switched off: emission ends and nothing lingers
    EXPECT_EQ(idle.particleCount(), 0);
    EXPECT_FALSE(idle.isPlaying());
}

TEST_F(Particles, ScaledSystemsFreezeWithTheClockUnscaledOnesGoOn) {
    ParticleSystem& scaled = System("Scaled");
    ParticleSystem& unscaled = System("Unscaled");
    unscaled.main.unscaledTime = true;
    for (ParticleSystem* ps : {&scaled, &unscaled}) ps->emission.rateOverTime = 30.f;
    Time::SetTimeScale(0.f);
    // Goes through the world's frame loop rather than Simulate, because the choice between scaled
    // and unscaled time is what is being tested.
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0 / 60);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_NEAR(unscaled.particleCount(), 30, 1);
}

TEST_F(Particles, SameSeedSameRunOtherSeedOtherRun) {
    auto run = [](std::uint64_t seed) {
        World::Clear();
        ParticleSystem& ps = System();
        ps.main.seed = seed;
        ps.main.startLifetime = {0.5f, 2.f};
        ps.main.startSpeed = {1.f, 3.f};
        ps.main.startSize = {0.1f, 0.5f};
        ps.main.startColor = ParticleColor::Palette({colors::White, colors::Black, Color::Hex(0xff0000)});
        ps.shape = {.shape = EmitterShape::Circle, .radius = 1.f, .randomizeDirection = 0.3f};
        ps.emission.rateOverTime = 50.f;
        ps.emission.bursts = {{.time = 0.2f, .count = {5.f, 15.f}}};
        Run(ps, 1.5f);
        // Returned as a copy, since the next run clears the world that owns this system.
        return std::vector<Particle>(ps.particles().begin(), ps.particles().end());
    };
    auto a = run(42), b = run(42), c = run(43);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 50u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].startColor, b[i].startColor);
        EXPECT_EQ(a[i].startSize, b[i].startSize);
    }
    // Different sizes already settle it and skip the loop, which also keeps the index within both
    // lists.
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i].position == c[i].position);
    EXPECT_TRUE(differs);
}

TEST_F(Particles, WorldSpaceParticlesStartWhereTheTurnedEmitterIs) {
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({3.f, 1.f, 0.f});
    parent.transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    ParticleSystem& ps = System("Trail", &parent.transform());
    ps.main.simulationSpace = SimulationSpace::World;
    ps.main.startSpeed = 1.f;
    // A box of zero size pins the start point to the emitter's origin, so the position can be
    // compared exactly.
    ps.shape = {.shape = EmitterShape::Box, .direction = 0.f, .boxSize = {0.f, 0.f}};
    ps.Emit(1);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.position.x, 3.f, 1e-5);
    EXPECT_NEAR(p.position.y, 1.f, 1e-5);
    EXPECT_NEAR(p.velocity.x, 0.f, 1e-5);  // +x turned a quarter counter-clockwise
    EXPECT_NEAR(p.velocity.y, 1.f, 1e-5);
    // A moving emitter spreads a frame's particles along its path, not in one clump.
    ps.main.startSpeed = 0.f;
    ps.Clear();
    ps.emission.rateOverTime = 600.f;  // ten a frame
    // This step is taken at x = 3, so the next one sees the emitter move from 3 to 4; Clear then
    // drops these first ten and leaves only those spread along the move.
    ps.Simulate(kFrame);
    parent.transform().SetLocalPosition({4.f, 1.f, 0.f});
    ps.Clear();
    ps.Simulate(kFrame);
    ASSERT_EQ(ps.particleCount(), 10);
    float lo = 9.f, hi = -9.f;
    for (const Particle& q : ps.particles()) {
        lo = std::min(lo, q.position.x);
        hi = std::max(hi, q.position.x);
    }
    // A clump at either end or in the middle would fail one of these two bounds.
    EXPECT_LT(lo, 3.3f);
    EXPECT_GT(hi, 3.9f);
}

TEST(EmissionShapes, StartPointsAndDirectionsStayInsideTheShape) {
    struct Case {
        const char* name;
        EmissionShape shape;
        float maxRadius;          // from the centre
        float minAngle, maxAngle; // of the direction, degrees
        bool radial;              // direction points away from the centre
    };
    // Arc and cone angles are full widths centred on the direction: 90 around 90 spans 45 to 135,
    // and 30 around 90 spans 75 to 105. The box's limit is its corner distance, sqrt(1² + 0.5²).
    const Case cases[] = {
        {"point", {.shape = EmitterShape::Point, .direction = 30.f}, 0.f, 30.f, 30.f, false},
        {"rim of an arc", {.shape = EmitterShape::Circle, .direction = 90.f, .radius = 2.f, .radiusThickness = 0.f, .arc = 90.f}, 2.f, 45.f, 135.f, true},
        {"disc", {.shape = EmitterShape::Circle, .radius = 1.f}, 1.f, -180.f, 180.f, true},
        {"box", {.shape = EmitterShape::Box, .direction = -90.f, .boxSize = {2.f, 1.f}}, std::sqrt(1.25f), -90.f, -90.f, false},
        {"cone", {.shape = EmitterShape::Cone, .direction = 90.f, .angle = 30.f}, 0.f, 75.f, 105.f, false},
    };
    for (const Case& c : cases) {
        ParticleRandom rng(3);
        for (int i = 0; i < 400; ++i) {
            EmissionShape::Sample s = c.shape.Pick(rng);
            float r = s.position.Length();
            ASSERT_LE(r, c.maxRadius + 1e-4f) << c.name;
            if (c.shape.shape == EmitterShape::Circle && c.shape.radiusThickness == 0.f) {
                ASSERT_NEAR(r, c.maxRadius, 1e-4) << c.name;
            }
            if (c.shape.shape == EmitterShape::Box) {
                ASSERT_LE(std::fabs(s.position.x), 1.f) << c.name;
                ASSERT_LE(std::fabs(s.position.y), 0.5f) << c.name;
            }
            float angle = std::atan2(s.direction.y, s.direction.x) * Mathf::Rad2Deg;
            ASSERT_NEAR(s.direction.Length(), 1.f, 1e-4) << c.name;
            ASSERT_GE(angle, c.minAngle - 1e-3f) << c.name;
            ASSERT_LE(angle, c.maxAngle + 1e-3f) << c.name;
            if (c.radial && r > 1e-3f) {
                // The cross product of position and direction is 0 when they lie on one line.
                // Points almost at the centre are skipped because they define no outward
                // direction.
                ASSERT_NEAR(s.position.x * s.direction.y - s.position.y * s.direction.x, 0.f, 1e-3) << c.name;
            }
        }
    }
}

TEST(ColorGradients, ColourAndAlphaKeysBlendApart) {
    ColorGradient g({{0.f, Color{1.f, 0.f, 0.f, 1.f}}, {1.f, Color{0.f, 0.f, 1.f, 1.f}}}, {{0.f, 0.f}, {0.2f, 1.f}, {1.f, 1.f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5);
    EXPECT_NEAR(mid.a, 1.f, 1e-5);
    // Halfway between the alpha keys at 0 and 0.2, while the colour keys span the whole range.
    EXPECT_NEAR(g.Evaluate(0.1f).a, 0.5f, 1e-5);
    EXPECT_EQ(g.Evaluate(-1.f), (Color{1.f, 0.f, 0.f, 0.f}));  // clamped
    // A gradient without keys is plain white, so it leaves a start colour unchanged when
    // multiplied in.
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), colors::White);
    // Alpha halfway through the fade, which runs from 0.6 to 1.
    EXPECT_NEAR(ColorGradient::FadeOut(0.6f).Evaluate(0.8f).a, 0.5f, 1e-5);
}

}  // namespace
