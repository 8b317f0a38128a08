/*
 * Checks how window signals given to AppEvents arrive at components as pause, focus and quit
 * hooks. A probe component writes each hook it hears into the fixture's list, so order and repeats
 * are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"

using namespace engine;

namespace {

struct LifeProbe : Component {
    // Points at the fixture's list, which outlives the probe because TearDown clears the world
    // first.
    std::vector<std::string>* out;
    explicit LifeProbe(std::vector<std::string>* o) : out(o) {}
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
};

struct AppEventsFixture : ::testing::Test {
    std::vector<std::string> seen;
    void SetUp() override {
        World::Clear();
        AppEvents::Reset();
        GameObject::Create("Probe").AddComponent<LifeProbe>(&seen);
    }
    void TearDown() override {
        World::Clear();
        AppEvents::Reset();
    }
};

TEST_F(AppEventsFixture, WindowSignalsBecomeApplicationHooksWithoutRepeats) {
    using S = AppSignal;
    // Hidden and EnterBackground share one pause, Shown and EnterForeground one resume, and a
    // repeated focus signal adds nothing, so eight signals leave four hooks.
    for (S s : {S::FocusLost, S::FocusLost, S::Hidden, S::EnterBackground, S::Shown, S::EnterForeground,
                S::FocusGained, S::FocusGained})
        AppEvents::Handle(s);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(AppEvents::paused());
    EXPECT_TRUE(AppEvents::focused());
}

TEST_F(AppEventsFixture, QuitGoesToTheAppLoopWhenItListens) {
    AppEvents::Handle(AppSignal::Quit);  // nobody listens: the world hears it at once
    int requests = 0;
    AppEvents::onQuitRequested().AddListener([&] { ++requests; });
    AppEvents::Handle(AppSignal::Quit);
    // Two Quit signals but one "quit": the second went to the listener instead of the world.
    EXPECT_EQ(seen, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(requests, 1);
}

}  // namespace
