/*
 * Checks how far camera shakes reach, when they end, how they add up and which clock they follow.
 * Rig builds a camera with a seeded CameraShake, and Run advances it by hand in steps of 1/60 s,
 * recording the offset and roll after each step. The clock test goes through World::RunFrame
 * instead, because time scale matters there. The last test sets the shake on the Camera directly
 * and checks the conversions between world and canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60;

struct Sample {
    Vec2 offset;
    float roll;
};

struct Shaking : ::testing::Test {
    void SetUp() override { World::Clear(); Time::Reset(); }
    void TearDown() override { World::Clear(); Time::Reset(); }

    // Sets the seed before any shake starts, as the noise of a shake depends on it. The world owns
    // the object, so the reference is good only until World::Clear.
    static CameraShake& Rig(const char* name, uint64_t seed) {
        auto& go = GameObject::Create(name);
        go.AddComponent<Camera>();
        auto& shake = go.AddComponent<CameraShake>();
        shake.seed = seed;
        return shake;
    }
    // Calls Step directly, so neither the world nor the time scale plays a part; entry i holds the
    // state after i + 1 steps.
    static std::vector<Sample> Run(CameraShake& shake, int frames) {
        std::vector<Sample> out;
        for (int i = 0; i < frames; ++i) {
            shake.Step(kDt);
            out.push_back({shake.positionOffset(), shake.rotationOffset()});
        }
        return out;
    }
    // Largest absolute x or y offset in the half-open range from..to, clipped to the samples there
    // are. Roll is ignored and an empty range gives 0.
    static float Peak(const std::vector<Sample>& s, size_t from, size_t to) {
        float peak = 0;
        for (size_t i = from; i < to && i < s.size(); ++i)
            peak = std::max({peak, std::fabs(s[i].offset.x), std::fabs(s[i].offset.y)});
        return peak;
    }
};

TEST_F(Shaking, PresetsMoveTheViewAndDecayToExactlyZero) {
    struct Case {
        const char* name;
        ShakeSettings settings;
    } cases[] = {{"Explosion", ShakeSettings::Explosion()}, {"Light", ShakeSettings::Light()}};
    for (const Case& c : cases) {
        World::Clear();
        CameraShake& shake = Rig("Cam", 7);
        Camera& cam = *shake.gameObject().GetComponent<Camera>();
        shake.ShakeOnce(c.settings);
        const ShakeSettings& s = c.settings;
        // Rounds the whole fade up to full steps and adds two to absorb rounding: 1.01 s is 60.6
        // steps, so 61 + 2 = 63.
        const int frames = int(std::ceil((s.fadeIn + s.fadeOut) / kDt)) + 2;
        auto samples = Run(shake, frames);
        // The offset expected at full strength. With magnitude 2 and influence 0.5 it is 1, so the
        // first quarter must pass 0.2 and no sample may exceed 1.01.
        const float reach = s.magnitude * s.positionInfluence.x;
        const size_t quarter = samples.size() / 4;
        EXPECT_GT(Peak(samples, 0, quarter), 0.2f * reach) << c.name;
        EXPECT_LE(Peak(samples, 0, samples.size()), 1.01f * reach) << c.name;
        EXPECT_LT(Peak(samples, 3 * quarter, samples.size()), Peak(samples, 0, quarter)) << c.name;
        EXPECT_EQ(shake.activeCount(), 0) << c.name;
        // Compared exactly, not with a tolerance: any remainder would leave the view slightly
        // displaced after the shake.
        EXPECT_EQ(shake.positionOffset(), Vec2(0, 0)) << c.name;
        EXPECT_EQ(cam.viewShakeOffset(), Vec2(0, 0)) << c.name;
        EXPECT_EQ(cam.viewShakeRoll(), 0) << c.name;
    }
    // The explosion is the bigger, longer shake.
    EXPECT_GT(ShakeSettings::Explosion().magnitude, ShakeSettings::Light().magnitude);
    EXPECT_GT(ShakeSettings::Explosion().fadeOut, ShakeSettings::Light().fadeOut);
}

TEST_F(Shaking, ShakesSumAndRepeatWithTheSeed) {
    ShakeSettings a = ShakeSettings::Explosion();
    ShakeSettings b = ShakeSettings::Light();
    b.fadeOut = 2.f;
    // Noise seeds follow the component seed and the shake's order, so `alone` replays the
    // first shake of `both` and `second` (one seed up) replays its second.
    CameraShake& both = Rig("Both", 40);
    CameraShake& alone = Rig("Alone", 40);
    CameraShake& second = Rig("Second", 41);
    both.ShakeOnce(a);
    both.ShakeOnce(b);
    alone.ShakeOnce(a);
    second.ShakeOnce(b);
    EXPECT_EQ(both.activeCount(), 2);
    // 150 steps are 2.5 s, enough for the 2 s fade-out of b to finish, as the count of 0 below
    // confirms.
    auto sum = Run(both, 150), sa = Run(alone, 150), sb = Run(second, 150);
    float biggest = 0;
    for (size_t i = 0; i < sum.size(); ++i) {
        EXPECT_NEAR(sum[i].offset.x, sa[i].offset.x + sb[i].offset.x, 1e-5) << i;
        EXPECT_NEAR(sum[i].offset.y, sa[i].offset.y + sb[i].offset.y, 1e-5) << i;
        EXPECT_NEAR(sum[i].roll, sa[i].roll + sb[i].roll, 1e-4) << i;
        biggest = std::max(biggest, std::fabs(sb[i].offset.x));
    }
    // Without this the sums would also match if the second shake did nothing at all.
    EXPECT_GT(biggest, 0.f);
    EXPECT_EQ(both.activeCount(), 0);

    CameraShake& other = Rig("Other", 99);
    other.ShakeOnce(a);
    auto different = Run(other, 30);
    bool differs = false;
    // One differing sample is enough; the 30 samples stay within the 150 of sa.
    for (size_t i = 0; i < different.size(); ++i) differs |= different[i].offset.x != sa[i].offset.x;
    EXPECT_TRUE(differs);
}

TEST_F(Shaking, SustainedShakeHoldsUntilStopped) {
    CameraShake& shake = Rig("Cam", 3);
    ShakeSettings s = ShakeSettings::Light();
    auto id = shake.StartShake(s);
    auto held = Run(shake, 180);
    EXPECT_EQ(shake.activeCount(), 1);
    // Looks only at the third second, samples 120 to 179, where a shake that faded by itself would
    // have died down.
    EXPECT_GT(Peak(held, 120, 180), 0.1f * s.magnitude * s.positionInfluence.x);
    shake.Stop(id, 0.5f);
    // A fade of 0.5 s is 30 steps. After 29 the shake must still be there and after 31 it must be
    // gone; step 30 is left unchecked because rounding could tip it either way.
    Run(shake, 29);
    EXPECT_EQ(shake.activeCount(), 1);
    Run(shake, 2);
    EXPECT_EQ(shake.activeCount(), 0);
    EXPECT_EQ(shake.positionOffset(), Vec2(0, 0));
}

TEST_F(Shaking, FollowsTheGameClockOrRealTime) {
    for (bool unscaled : {false, true}) {
        World::Clear();
        Time::Reset();
        CameraShake& shake = Rig("Cam", 5);
        shake.unscaledTime = unscaled;
        ShakeSettings s = ShakeSettings::Light();
        shake.ShakeOnce(s);
        Time::SetTimeScale(0);
        // 120 frames are 2 s of real time but no game time at scale 0, so only the unscaled shake
        // runs out.
        for (int i = 0; i < 120; ++i) World::RunFrame(kDt);
        EXPECT_EQ(shake.activeCount(), unscaled ? 0 : 1) << unscaled;
        Time::SetTimeScale(1);
        for (int i = 0; i < 60; ++i) World::RunFrame(kDt);
        EXPECT_EQ(shake.activeCount(), 0) << unscaled;
    }
    // The loop clears the world at the start of each round, so the second round's camera is still
    // here to be found.
    ASSERT_EQ(CameraShake::OnMainCamera(), GameObject::Find("Cam")->GetComponent<CameraShake>());
}

TEST(CameraView, ShakeOffsetAndRollMoveTheViewBothWays) {
    World::Clear();
    auto& cam = GameObject::Create("Cam").AddComponent<Camera>();
    cam.orthographicSize = 5;
    cam.transform().SetLocalPosition({1, 2});
    const Vec2 canvas{1080, 1920};
    // Moves the view centre from (1, 2) to (1.5, 1.75), so that world point must land in the
    // middle of the canvas, (540, 960).
    cam.SetViewShake({0.5f, -0.25f}, 0);
    Vec2 centre = cam.WorldToCanvas({1.5f, 1.75f}, canvas);
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    // Rolled 90 degrees counter-clockwise, a point to the right of the centre shows above it.
    cam.SetViewShake({0, 0}, 90);
    // A size of 5 is half the view height, so 1920 canvas units span 10 world units, 192 each. The
    // point lies one unit right of the centre, and the roll puts it 192 above.
    Vec2 right = cam.WorldToCanvas({2, 2}, canvas);
    EXPECT_NEAR(right.x, 540, 1e-3);
    EXPECT_NEAR(right.y, 960 + 192, 1e-3);
    cam.SetViewShake({0.3f, 0.1f}, 3);
    for (Vec3 p : {Vec3{-2, 4}, Vec3{3.5f, -1}}) {
        // Offset and roll are both set here, so the way back must undo them in the right order.
        Vec3 back = cam.CanvasToWorld(cam.WorldToCanvas(p, canvas), canvas);
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    World::Clear();
}

}  // namespace
