/*
 * Runs small object trees through whole frames and checks when component hooks fire, when objects
 * disappear and how scenes, transforms and fixed steps behave. Probe components write each hook
 * call to a shared journal, which the tests compare with the exact order expected. World, time and
 * the scene list are global, so the fixture resets them around each test. Creation and activation
 * take effect at once, while destruction and scene changes wait for a frame to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Lives outside the components so that OnDestroy entries can still be read once the component is
// gone.
std::vector<std::string> journal;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

struct Fixture : ::testing::Test {
    // The journal is emptied last, so hooks fired by clearing the world cannot leak into the new
    // test.
    void SetUp() override { World::Clear(); Time::Reset(); journal.clear(); }
    // Build indices follow the order of registration, so the list is emptied for the next test to
    // start at 0 again.
    void TearDown() override { World::Clear(); SceneManager::ClearBuildList(); }
    static void Frame() { World::RunFrame(1.0 / 60); }
};

using Lifecycle = Fixture;

TEST_F(Lifecycle, HooksRunInEngineOrder) {
    auto& go = GameObject::Create("A");
    go.AddComponent<Probe>("a");
    Frame();
    Frame();
    go.SetActive(false);
    go.SetActive(true);
    GameObject::Destroy(&go);
    // Five entries from creation and two frames, plus OnDisable and OnEnable from the toggle.
    // Destroy has added nothing yet: the object still gets one more Update in the next frame
    // before its last two hooks.
    EXPECT_EQ(journal.size(), 7u);
    Frame();
    std::vector<std::string> want = {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                     "a.OnDisable", "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"};
    // Start and Awake appear once each; switching the object off and on repeats only OnEnable and
    // OnDisable.
    EXPECT_EQ(journal, want);
    EXPECT_EQ(World::liveComponentCount(), 0u);
}

TEST_F(Lifecycle, InactiveParentDefersAwakeUntilActivation) {
    auto& parent = GameObject::Create("P");
    // Has to come before the component is added, because AddComponent under an active parent would
    // run Awake straight away.
    parent.SetActive(false);
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Probe>("c");
    Frame();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotEnabled) {
    auto& go = GameObject::Create("A");
    auto& p = go.AddComponent<Probe>("a");
    // Awake and OnEnable already ran inside AddComponent, so this adds OnDisable. The frame that
    // follows logs nothing, and Start waits for the first frame in which the component is enabled.
    p.SetEnabled(false);
    Frame();
    p.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                                 "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, BatchWiresBeforeAnyAwake) {
    // seen tells three cases apart: -1 when Awake has not run, 0 when it ran without finding a
    // Probe, 1 when it found one.
    struct Reader : Component {
        int seen = -1;
        void Awake() override { seen = gameObject().GetComponent<Probe>() != nullptr; }
    };
    Reader* r = nullptr;
    {
        // Holds back Awake until the batch goes out of scope at the closing brace. Reader is added
        // before Probe, so without the batch its Awake would run too early and store 0.
        World::ActivationBatch batch;
        auto& go = GameObject::Create("A");
        r = &go.AddComponent<Reader>();
        go.AddComponent<Probe>("a");
        EXPECT_EQ(r->seen, -1);
    }
    EXPECT_EQ(r->seen, 1);
}

TEST_F(Lifecycle, DestroyIsDeferredAndRemovesSubtree) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Probe>("c");
    GameObject::Destroy(&parent);
    // Destroy only marks the object; it can be found until the frame has run. The child then goes
    // with its parent and still gets its OnDestroy.
    EXPECT_NE(GameObject::Find("P/C"), nullptr);
    Frame();
    EXPECT_EQ(GameObject::Find("P/C"), nullptr);
    EXPECT_EQ(journal.back(), "c.OnDestroy");
}

TEST_F(Lifecycle, DelayedDestroyUsesGameClock) {
    auto& go = GameObject::Create("A");
    GameObject::Destroy(&go, 0.5f);
    // Twenty frames are 0.33 s, short of the 0.5 s delay; twenty more make 0.67 s, past it.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NE(GameObject::Find("A"), nullptr);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, FindFollowsPathsAndSkipsInactive) {
    auto& a = GameObject::Create("Canvas");
    auto& b = GameObject::Create("Panel", &a.transform());
    GameObject::Create("Button", &b.transform());
    EXPECT_NE(GameObject::Find("Canvas/Panel/Button"), nullptr);
    // A path must name each level; Button is not a direct child of Canvas.
    EXPECT_EQ(GameObject::Find("Canvas/Button"), nullptr);
    b.SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    // The scene's own Find also returns inactive objects, unlike GameObject::Find, which stops at
    // the inactive Panel.
    EXPECT_NE(SceneManager::activeScene().Find("Canvas/Panel/Button"), nullptr);
}

TEST_F(Lifecycle, ReparentKeepsWorldPose) {
    auto& a = GameObject::Create("A");
    a.transform().SetLocalPosition({10, 0});
    a.transform().SetLocalScale({2, 2, 1});
    auto& b = GameObject::Create("B");
    b.transform().SetLocalPosition({3, 4});
    b.transform().SetParent(&a.transform());
    EXPECT_NEAR(b.transform().position().x, 3, 1e-5);
    // Keeping the world position means solving for the local one: (3 - 10) / 2 = -3.5, and 4 / 2 =
    // 2 for y.
    EXPECT_NEAR(b.transform().localPosition().x, -3.5, 1e-5);
    a.transform().SetLocalEulerAngles({0, 0, 90});
    // The local point (-3.5, 2) scaled by 2 is (-7, 4); a quarter turn makes it (-4, -7), and
    // adding A's position gives (6, -7).
    EXPECT_NEAR(b.transform().position().x, 10 - 4, 1e-4);
    EXPECT_NEAR(b.transform().position().y, -7, 1e-4);
}

TEST_F(Lifecycle, SceneLoadAtEndOfFrameKeepsDontDestroyOnLoad) {
    SceneManager::Register("Home", [](Scene&) { GameObject::Create("House").AddComponent<Probe>("house"); });
    SceneManager::Register("Game", [](Scene&) { GameObject::Create("Arena"); });
    // Index 0 is Home, the first scene registered. This form loads at once, so House exists before
    // the next line.
    SceneManager::LoadSceneImmediate(0);
    auto& service = GameObject::Create("Service");
    GameObject::DontDestroyOnLoad(&service);
    // Only requests the change: House is still there until the frame ends. Service survives the
    // swap because it was marked above.
    SceneManager::LoadScene("Game");
    EXPECT_NE(GameObject::Find("House"), nullptr);
    Frame();
    EXPECT_EQ(GameObject::Find("House"), nullptr);
    EXPECT_NE(GameObject::Find("Arena"), nullptr);
    EXPECT_NE(GameObject::Find("Service"), nullptr);
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 1);
    EXPECT_EQ(journal.back(), "house.OnDestroy");
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeWithCatchUpCap) {
    struct Counter : Component { int n = 0; void FixedUpdate() override { ++n; } };
    auto& c = GameObject::Create("A").AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0 / 60);
    // One second in 60 frames gives 50 steps, so a step is 0.02 s. One step either way is allowed
    // for rounding in the summed time.
    EXPECT_NEAR(c.n, 50, 1);
    // With time stopped, another 60 frames must add no fixed steps.
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0 / 60);
    EXPECT_NEAR(c.n, 50, 1);
    Time::SetTimeScale(1);
    // Uncapped, 5 s would be 250 steps. The limit of 17 allows about a third of a second to be
    // caught up.
    World::RunFrame(5.0);  // a stall: capped
    EXPECT_LE(c.n, 50 + 17);
}

}  // namespace
