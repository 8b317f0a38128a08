/*
 * Checks the easing functions on their own, then tweens running inside the engine's frame loop.
 * Tweens are started through static functions and advance only when World::RunFrame is called, so
 * each test sets one up, runs a chosen number of frames and looks at the object. World, clock and
 * tweens are shared by the whole process, which is why the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

struct TweenFixture : ::testing::Test {
    void SetUp() override { World::Clear(); Time::Reset(); Tweens::KillAll(); }
    void TearDown() override { Tweens::KillAll(); World::Clear(); }
    // Each frame is 1/60 s, so 15 frames are a quarter of a second.
    static void Frames(int n) { for (int i = 0; i < n; ++i) World::RunFrame(1.0 / 60); }
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    // Walks the enum by number, so it relies on the values being consecutive with InOutBounce as
    // the last; an ease added after it would not be checked.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        Ease e = Ease(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-3) << i;
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-3) << i;
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);     // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);    // overshoots
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-5);
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), Evaluate(Ease::Linear, 0.5f));
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-4);  // first bounce touches the floor
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    // Names are matched by exact case.
    EXPECT_FALSE(EaseFromName("outback"));
}

using Tweening = TweenFixture;

TEST_F(Tweening, MoveReachesTargetAndCompletesOnce) {
    auto& go = GameObject::Create("A");
    int completed = 0;
    Tweens::MoveLocal(go.transform(), {10, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // The move lasts 30 frames, so 15 reach the middle at 5. The next 30 run well past the end,
    // which would expose a second completion call.
    Frames(15);
    EXPECT_NEAR(go.transform().localPosition().x, 5, 0.05);
    Frames(30);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Tweening, StartValueIsReadWhenTheDelayEnds) {
    auto& go = GameObject::Create("A");
    Tweens::MoveLocal(go.transform(), {10, 0}, 0.1f).SetDelay(0.2f).SetEase(Ease::Linear);
    // The delay lasts 12 frames, so the object is moved to 8 while the tween still waits. After 15
    // frames the 6-frame move is half done: 8 + 2*0.5 = 9. A start value read at creation would
    // give 5.
    Frames(6);
    go.transform().SetLocalPosition({8, 0});
    Frames(9);
    EXPECT_NEAR(go.transform().localPosition().x, 9.f, 0.3f);
    Frames(10);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 10);
}

TEST_F(Tweening, UnscaledIgnoresTimeScale) {
    auto& go = GameObject::Create("A");
    bool scaledDone = false, unscaledDone = false;
    // With scaled time stopped, only the call whose last argument is true can finish in these 10
    // frames.
    Time::SetTimeScale(0);
    Tweens::DelayedCall(&go, 0.1f, [&] { scaledDone = true; });
    Tweens::DelayedCall(&go, 0.1f, [&] { unscaledDone = true; }, true);
    Frames(10);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);
    Time::SetTimeScale(1);
}

TEST_F(Tweening, KillByOwnerAndOwnerDestructionCancel) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    int calls = 0;
    Tweens::DelayedCall(&a, 0.1f, [&] { ++calls; });
    Tweens::DelayedCall(&b, 0.1f, [&] { ++calls; });
    auto& keep = GameObject::Create("C");
    // Adds 10 and not 1, so the total shows which calls ran: a cancelled one that still fired
    // would make it 11 or 12.
    Tweens::DelayedCall(&keep, 0.1f, [&] { calls += 10; });
    EXPECT_EQ(Tweens::Kill(&a), 1);
    GameObject::Destroy(&b);
    Frames(20);
    EXPECT_EQ(calls, 10);
}

TEST_F(Tweening, KillWithCompleteJumpsToEnd) {
    auto& go = GameObject::Create("A");
    bool done = false;
    auto h = Tweens::Scale(go.transform(), {2, 2, 2}, 1.f).OnComplete([&] { done = true; });
    // Three frames are only 0.05 s of a 1 s tween, so the final scale and the completion call can
    // only come from Kill(true).
    Frames(3);
    h.Kill(true);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweening, YoyoLoopsReturnToStart) {
    auto& go = GameObject::Create("A");
    Tweens::MoveLocal(go.transform(), {1, 0}, 0.25f).SetLoops(2, true).SetEase(Ease::Linear);
    // Each pass lasts 15 frames. Frame 16 is one step into the way back, at about 0.93, and frame
    // 36 is past the end of both passes.
    Frames(16);
    EXPECT_NEAR(go.transform().localPosition().x, 1, 0.1);
    Frames(20);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 0);
}

}  // namespace
