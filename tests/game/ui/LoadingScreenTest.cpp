/*
 * Runs the start-up loading screen in simulated time and checks its bar, text, sound and closing.
 * Loading the first scene builds a volume controller, a silent song object and the screen, which
 * mutes the master, moves the bar and then closes by raising its event, starting the song and
 * opening the volume. A static condition and progress text can hold it back, and a test has to set
 * them before entering the scene. Whether the screen has been passed is static too, which is why a
 * second visit behaves differently.
 */
#include <string>

#include "ShellFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/VolumeController.h"

namespace shelltest {
namespace {

struct Loading : ShellFixture {
    FakeLoadingScreen* screen = nullptr;
    GameObject* song = nullptr;
    int closes = 0;

    // The first scene: the volume controller, the music object and the start-up screen.
    void EnterFirstScene() {
        SceneManager::ClearBuildList();
        // The callback runs again when the scene is loaded again, so song and screen then point to
        // the new objects and not to the destroyed ones.
        SceneManager::Register("First", [this](Scene&) {
            GameObject::Create("VolumeController").AddComponent<VolumeController>();
            song = &GameObject::Create("Song");
            // The song starts inactive, so finding it active later shows that the screen switched
            // it on.
            song->SetActive(false);
            screen = &BuildLoadingScreen(ShellContent{}, song);
            screen->onClose.AddListener([this] { ++closes; });
        });
        closes = 0;
        SceneManager::LoadSceneImmediate(0);
    }
    float bar() const { return screen->slider->value(); }
    std::string text() const { return screen->progressText->text(); }
    static float Master() {
        float db = 1;
        EXPECT_TRUE(VolumeController::GetVolume("MASTERVOLUME", db));
        return db;
    }
    bool showing() const { return screen->loadingScreen->activeSelf(); }
};

// Without a condition, or with one that already holds: about one second of timed steps, then
// "CARGANDO..." and a three-second fill.
TEST_F(Loading, TimedStepsThenTheFillWhenNothingIsAwaited) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "condition already holds" : "no condition");
        // The first pass leaves the screen marked as passed, which would make the second close at
        // once, so each pass starts from a clean state.
        Clean();
        if (installed) {
            FakeLoadingScreen::condition = [] { return true; };
            FakeLoadingScreen::progressOnCondition = [] { return std::string("never shown"); };
        }
        EnterFirstScene();
        Frame();
        EXPECT_TRUE(showing());
        EXPECT_EQ(Master(), VolumeController::kMutedDb);
        EXPECT_FALSE(song->activeSelf());
        EXPECT_FALSE(FakeLoadingScreen::hasPassedLoadingScreen());

        double toText = Until([&] { return text() == FakeLoadingScreen::kLoadingText; });
        EXPECT_NEAR(toText, 1.0, 0.05);
        // The tolerance is just over one step of 0.01, so the bar may be a single step off when
        // the text changes.
        EXPECT_NEAR(bar(), 0.20f, 0.011f);
        Seconds(1.5);
        // The fill covers the remaining 0.8 in three seconds, so after 1.5 seconds it has added
        // 0.4 and stands at 0.6.
        EXPECT_NEAR(bar(), 0.2f + 0.8f * 0.5f, 0.02f);  // half-way through the fill
        double toClose = Until([&] { return closes > 0; });
        EXPECT_NEAR(1.5 + toClose, 3.0, 0.05);
        EXPECT_FLOAT_EQ(bar(), 1.f);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(showing());
        EXPECT_TRUE(song->activeSelf());
        EXPECT_EQ(Master(), VolumeController::kOpenDb);
        EXPECT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());
        // One more second would reveal a screen that raised its close event twice.
        Seconds(1);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(Loading, AConditionThatHoldsLateStopsTheBarAtThirtyAndShowsItsProgress) {
    // The callbacks refer to these locals, so they must not be called once the test body has
    // ended.
    bool done = false;
    int asked = 0;
    FakeLoadingScreen::condition = [&] { return done; };
    // Numbering the answers shows when the text is asked for: seeing 1 after two seconds means
    // that no earlier tick called this.
    FakeLoadingScreen::progressOnCondition = [&] { return "DESCARGANDO " + std::to_string(++asked); };
    EnterFirstScene();
    Seconds(1.05);
    EXPECT_EQ(text(), "");  // nothing shown before the fifth tick
    Seconds(1.0);
    EXPECT_EQ(text(), "DESCARGANDO 1");  // after the fifth tick
    Seconds(1.0);
    // The bar stands at 0.20 after the first second and then gains 0.01 per tick of 0.2 seconds:
    // 0.25 after five ticks at two seconds and 0.30 after ten at three.
    EXPECT_NEAR(bar(), 0.30f, 0.011f);  // ten ticks, then the bar stops
    Seconds(2.0);
    EXPECT_NEAR(bar(), 0.30f, 0.011f);
    // Refreshed every 0.1 s while waiting: ten more texts per second.
    int before = asked;
    Seconds(1.0);
    EXPECT_NEAR(asked - before, 10, 1);
    EXPECT_TRUE(showing());
    EXPECT_EQ(Master(), VolumeController::kMutedDb);

    done = true;
    double toText = Until([&] { return text() == FakeLoadingScreen::kLoadingText; });
    // While waiting, the condition is polled every 0.1 seconds, so the change is noticed within
    // one poll and about a frame.
    EXPECT_LE(toText, 0.12);
    double toClose = Until([&] { return closes > 0; });
    EXPECT_NEAR(toClose, 3.0, 0.05);
    EXPECT_FALSE(showing());
    EXPECT_EQ(Master(), VolumeController::kOpenDb);
}

TEST_F(Loading, AConditionThatHoldsByTheFifthTickSkipsTheRestOfTheCreep) {
    bool done = false;
    FakeLoadingScreen::condition = [&] { return done; };
    FakeLoadingScreen::progressOnCondition = [] { return std::string("DESCARGANDO 100%"); };
    EnterFirstScene();
    // This lands between the first second and the fifth tick. The condition then holds but has no
    // effect until that tick ends, half a second later.
    Seconds(1.5);
    done = true;
    double toText = Until([&] { return text() == FakeLoadingScreen::kLoadingText; });
    EXPECT_NEAR(1.5 + toText, 2.0, 0.05);  // the fifth tick ends at two seconds
    // Five ticks have added 0.05 to 0.20; the other five, up to 0.30, are left out.
    EXPECT_NEAR(bar(), 0.25f, 0.011f);
}

TEST_F(Loading, ReenteringTheFirstSceneClosesAtOnce) {
    EnterFirstScene();
    // The first visit has to run to its end, because closing is what marks the screen as passed.
    Until([&] { return closes > 0; });
    ASSERT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());

    closes = 0;
    SceneManager::LoadScene(0);
    Frame();  // the load happens at the end of this frame
    EXPECT_EQ(closes, 0);
    Frame();  // the new screen's Start
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(showing());
    // This is the new scene's song, created inactive again, so the immediate close does the same
    // work as the timed one.
    EXPECT_TRUE(song->activeSelf());
    EXPECT_EQ(Master(), VolumeController::kOpenDb);
    EXPECT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());
}

TEST_F(Loading, PassedWheneverNoScreenExists) {
    EXPECT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());
    EnterFirstScene();
    // No frame has run yet: building the screen is enough to change the answer.
    EXPECT_FALSE(FakeLoadingScreen::hasPassedLoadingScreen());
}

}  // namespace
}  // namespace shelltest
