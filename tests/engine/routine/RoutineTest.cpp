/*
 * Checks coroutine routines owned by a component: when they resume, how they nest and what ends
 * them. StartRoutine runs a body up to its first wait, and World::RunFrame then drives it on, one
 * simulated frame at a time. The bodies write to a shared journal, so most tests compare the order
 * of its entries with the expected one. Other tests look at the running count, the log or a shared
 * pointer's use count to see that ended routines let go of what they held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

using namespace engine;

namespace {

// Shared by the routines, the components and the Guard destructor, so an entry can also come from
// cleaning up.
std::vector<std::string> journal;

struct Host : Component {};

struct Routines : ::testing::Test {
    Host* host = nullptr;
    // The world is cleared before the journal, because destroying leftover routines may still
    // write entries. Resetting the time lets tests rely on absolute frame numbers.
    void SetUp() override {
        World::Clear();
        Time::Reset();
        journal.clear();
        host = &GameObject::Create("Host").AddComponent<Host>();
    }
    void TearDown() override { World::Clear(); }
    static void Frames(int n) { for (int i = 0; i < n; ++i) World::RunFrame(1.0 / 60); }
};

Routine Seconds(float s) {
    journal.push_back("begin");
    co_await Wait::Seconds(s);
    journal.push_back("end@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, RunsSynchronouslyUntilFirstWait) {
    StartRoutine(host, Seconds(0.5f));
    EXPECT_EQ(journal, std::vector<std::string>{"begin"});
    Frames(29);
    EXPECT_EQ(journal.size(), 1u);
    Frames(2);
    ASSERT_EQ(journal.size(), 2u);
    // Half a second is 30 frames of 1/60 s. After 29 the routine is still waiting, and the stamp
    // shows that it ended in frame 30, although 31 have run.
    EXPECT_EQ(journal[1], "end@30");
}

TEST_F(Routines, SecondsFollowTimeScaleAndRealtimeDoesNot) {
    Time::SetTimeScale(0.f);
    auto scaled = StartRoutine(host, Seconds(0.1f));
    // The duration is passed as a parameter because parameters are copied into the coroutine
    // frame. A capture would live in the lambda object, which is gone after this statement while
    // the routine is still waiting.
    auto real = StartRoutine(host, [](float s) -> Routine { co_await Wait::Realtime(s); }(0.1f));
    Frames(20);
    EXPECT_TRUE(IsRoutineRunning(scaled));
    EXPECT_FALSE(IsRoutineRunning(real));
    Time::SetTimeScale(1.f);
}

// Each level waits one frame before starting the next, so depth 2 needs three frames to reach the
// bottom. The "done" entries then appear from the innermost level outwards.
Routine Child(int depth) {
    journal.push_back("child" + std::to_string(depth));
    co_await Wait::NextFrame();
    if (depth > 0) co_await Child(depth - 1);
    journal.push_back("child" + std::to_string(depth) + " done");
}

Routine Parent() {
    co_await Child(2);
    journal.push_back("parent done");
}

TEST_F(Routines, NestedRoutinesResumeTheirCaller) {
    StartRoutine(host, Parent());
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"child2", "child1", "child0", "child0 done", "child1 done",
                                                 "child2 done", "parent done"}));
    EXPECT_EQ(RunningRoutineCount(), 0u);
}

// A local of this type reports when the coroutine frame holding it is destroyed, which also
// happens if the body never reaches its end.
struct Guard {
    ~Guard() { journal.push_back("frame destroyed"); }
};

Routine Forever() {
    Guard g;
    for (;;) co_await Wait::NextFrame();
}

TEST_F(Routines, StopWithOwnerDeactivationAndDestroy) {
    StartRoutine(host, Forever());
    host->gameObject().SetActive(false);
    // No frame runs between the deactivation and this check, so the routine has to be destroyed at
    // once and not in the next update.
    EXPECT_EQ(journal, std::vector<std::string>{"frame destroyed"});
    host->gameObject().SetActive(true);
    StartRoutine(host, Child(5));
    GameObject::Destroy(&host->gameObject());
    Frames(2);
    EXPECT_EQ(RunningRoutineCount(), 0u);
}

// The owner goes inactive while this body is executing, when its coroutine frame must not be
// destroyed yet. The stop therefore takes effect at the next wait, and the Guard entry comes after
// "after".
Routine SelfDeactivate(Component* owner) {
    Guard g;
    journal.push_back("before");
    owner->gameObject().SetActive(false);
    journal.push_back("after");  // runs on to the next wait, then stops
    co_await Wait::NextFrame();
    journal.push_back("never");
}

TEST_F(Routines, DeactivatingOwnFromInsideFinishesSafely) {
    StartRoutine(host, SelfDeactivate(host));
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after", "frame destroyed"}));
}

TEST_F(Routines, InactiveOwnerRefusesToStart) {
    LogCapture log;
    host->SetEnabled(false);
    EXPECT_FALSE(StartRoutine(host, Seconds(1)));
    // The empty journal shows that calling Seconds does not run its body; that is left to
    // StartRoutine, which refuses here.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("inactive or disabled"));
}

TEST_F(Routines, UntilAndEndOfFrameOrdering) {
    struct Flag : Component {
        bool set = false;
        void LateUpdate() override { journal.push_back("late"); }
    };
    auto& flag = host->gameObject().AddComponent<Flag>();
    // The component comes in as a parameter, and the predicate copies that pointer, so neither
    // depends on the temporary lambda.
    StartRoutine(host, [](Flag* f) -> Routine {
        co_await Wait::Until([f] { return f->set; });
        journal.push_back("until");
        co_await Wait::EndOfFrame();
        journal.push_back("eof");
        co_await Wait::EndOfFrame();
        journal.push_back("eof2");
    }(&flag));
    Frames(1);
    journal.clear();
    flag.set = true;
    Frames(2);
    // The condition is tested before LateUpdate, and the end of the frame comes after it. A second
    // EndOfFrame awaited at the end of a frame waits for the end of the next one, hence another
    // "late" before "eof2".
    EXPECT_EQ(journal, (std::vector<std::string>{"until", "late", "eof", "late", "eof2"}));
}

TEST_F(Routines, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
    LogCapture log;
    StartRoutine(host, []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }());
    auto other = StartRoutine(host, Forever());
    Frames(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(IsRoutineRunning(other));
    StopRoutine(other);
    EXPECT_FALSE(IsRoutineRunning(other));
}

}  // namespace

namespace {

// The token is held by value in the coroutine frame and again in the predicate. The flag is a
// plain pointer, so the caller's variable has to outlive the wait.
Routine WaitOnShared(std::shared_ptr<int> token, const bool* flag) {
    auto ready = [token, flag] { return *flag && *token == 1; };
    co_await Wait::Until(ready);
    journal.push_back("ready");
}

TEST_F(Routines, OwningPredicatesKeepTheirCapturesExactlyOnce) {
    auto token = std::make_shared<int>(1);
    bool flag = false;
    auto id = StartRoutine(host, WaitOnShared(token, &flag));
    Frames(2);
    EXPECT_GT(token.use_count(), 1);
    flag = true;
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"ready"});
    EXPECT_FALSE(IsRoutineRunning(id));
    // Just the test's own pointer may remain. A copy of the predicate that was never destroyed
    // would keep the count above 1.
    EXPECT_EQ(token.use_count(), 1);
    // A routine stopped mid-wait gives its predicate back too.
    flag = false;
    StartRoutine(host, WaitOnShared(token, &flag));
    StopAllRoutines(host);
    // Checked without running a frame, so stopping must release the predicate immediately.
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
