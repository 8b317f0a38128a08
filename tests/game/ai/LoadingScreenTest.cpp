// The start-up screen waits for the voice fetch, shows its progress, and never stays up for
// good when the back end hangs.
#include "tests/game/ai/AiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ai/LoadModelAtStart.h"
#include "game/ui/FakeLoadingScreen.h"

namespace aitest {
namespace {

using engine::FakeReply;
using pofo::FakeLoadingScreen;

class LoadingScreen : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        FakeLoadingScreen::ResetForLaunch();
    }
    // The first scene's objects, made once the back end's answers are set.
    void Open() {
        engine::GameObject::Create("LoadModelAtStart").AddComponent<pofo::LoadModelAtStart>();
        engine::GameObject& root = engine::GameObject::Create("Loading");
        engine::GameObject& label = engine::GameObject::Create("Progress", &root.transform());
        text = &label.AddComponent<engine::ui::Text>();
        screen = &root.AddComponent<FakeLoadingScreen>();
        screen->progressText = text;
    }
    void TearDown() override {
        FakeLoadingScreen::ResetForLaunch();
        AiTest::TearDown();
    }
    engine::ui::Text* text = nullptr;
    FakeLoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreen, WaitsForTheDownloadAndShowsItsProgress) {
    http->Respond(kModelUrl, FakeReply::Status(200, voice, 60 * 8));  // answered after ~8 s
    Open();
    Seconds(4);
    EXPECT_FALSE(FakeLoadingScreen::hasPassedLoadingScreen());
    // Part-way through: the fake transport reports the share of the body received so far.
    const std::string shown = text->text();
    ASSERT_EQ(shown.rfind("DESCARGANDO VOZ: ", 0), 0u) << shown;
    const int percent = std::atoi(shown.c_str() + 17);
    EXPECT_TRUE(percent > 0 && percent < 100) << shown;
    Seconds(10);
    EXPECT_TRUE(pofo::PiperServer::voiceModelLoaded);
    EXPECT_FALSE(pofo::PiperServer::voiceModelFailed);
    EXPECT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());
}

TEST_F(LoadingScreen, AHungBackEndReleasesTheScreenAtTheDownloadsTimeLimit) {
    pofo::OnlineSettings s = pofo::OnlineSettings::Current();
    s.voiceDownloadTimeoutSeconds = 6;
    pofo::OnlineSettings::SetCurrent(s);
    http->NeverAnswer(kModelUrl);
    Open();
    Seconds(5);
    EXPECT_FALSE(FakeLoadingScreen::hasPassedLoadingScreen());
    Seconds(6);
    EXPECT_TRUE(pofo::PiperServer::voiceModelFailed);
    EXPECT_TRUE(FakeLoadingScreen::hasPassedLoadingScreen());
}

}  // namespace
}  // namespace aitest
