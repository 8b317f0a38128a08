/*
 * Gives each test a fresh in-process world and the small actions that drive it. Setup resets
 * shared engine state, installs a test clock, in-memory prefs and a mixer, registers two scenes
 * and loads the house. A test then sets ratio and options, opens the game and plays it by tapping
 * objects found by path, with a frame run after each tap. Teardown clears the world before it
 * withdraws the clock and the mixer.
 */
#include "MinigameFixture.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/pet/NeedBar.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/UiKit.h"

namespace minigametest {

void MinigameFixture::SetUp() {
    // Every test starts from the same random sequence, whatever ran before it in the binary.
    engine::Random::Seed(0x5eed);
    engine::ui::UiAutomation::Cancel();
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    engine::ui::EventSystem::Reset();
    FakeLoadingScreen::ResetForLaunch();
    EconomySystem::ResetSlots();
    MinigameMenu::openParams = {};
    WallClock::Install(clock);
    Prefs::Install(Store::InMemory());
    mixer = std::make_unique<audio::Mixer>();
    output.Start(*mixer);
    SoundSource::InstallMixer(mixer.get());
    // Without a skip token neither callback runs, so the request is counted but pays nothing. With
    // one, the token is spent and reward runs before end.
    PopUpManager::rewardedAds = [this](PopUpManager::Action reward, PopUpManager::Action end) {
        ++adRequests;
        if (!EconomySystem::UseSkipper()) return;
        if (reward) reward();
        if (end) end();
    };
    SceneManager::ClearBuildList();
    SceneManager::RegisterAt(0, "House", [](Scene&) {
        auto& bars = GameObject::Create("StatusBars").AddComponent<PlayerStatusBars>();
        NeedBar** slots[] = {&bars.energyBar, &bars.cleanBar, &bars.hungerBar, &bars.healthBar, &bars.happinessBar};
        for (auto** slot : slots) *slot = &GameObject::Create("Bar", &bars.transform()).AddComponent<NeedBar>();
        BuildPopUpCanvas(ShellContent{});
    });
    // The builder runs when the scene loads, not here, so it picks up the ratio and options a test
    // sets before OpenGame.
    SceneManager::RegisterAt(1, "TestGame", [this](Scene&) {
        MinigameSettings settings;
        settings.id = 1;
        settings.title = "Test";
        settings.scoreMoneyRatio = ratio;
        screens = BuildMinigameScreens(settings, options);
        // One tap, one point.
        auto& tap = pofo::ui::Place(*screens.playfield, "Tap", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {400, 200});
        pofo::ui::ArtButton(tap.gameObject(), pofo::ui::colors::Green, "+1").onClick.AddListener([] {
            if (MinigameMenu::GameInputAllowed() && GameplayStats::instance) GameplayStats::instance->AddScore(1);
        });
        BuildPopUpCanvas(ShellContent{});
    });
    SceneManager::LoadSceneImmediate(0);
    Frame();
}

void MinigameFixture::TearDown() {
    engine::ui::UiAutomation::Cancel();
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    WallClock::Install(nullptr);
    // SoundSource was given a raw pointer to the mixer and the output was started on it, so both
    // let go before the mixer is destroyed.
    SoundSource::InstallMixer(nullptr);
    PopUpManager::rewardedAds = nullptr;
    output.Stop();
    mixer.reset();
}

void MinigameFixture::OpenGame() {
    // A full bar gets past the arcade's energy gate. A failed ASSERT below leaves this helper
    // only; the calling test carries on.
    PlayerStatusBars::instance->energyBar->SetFillAmount(1.f);
    ASSERT_TRUE(ArcadeGames::LoadGame(1));
    Frame();
    Frame();
}

std::string MinigameFixture::TextAt(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    // A missing object comes back as text holding its path, so a failed comparison names what was
    // absent.
    if (!g) return "<" + path + " not shown>";
    auto t = engine::ui::UiAutomation::TextOf(*g);
    return t ? *t : "<no text>";
}

bool MinigameFixture::Shown(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    return g && g->activeInHierarchy();
}

void MinigameFixture::Tap(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    ASSERT_NE(g, nullptr) << path << " is not showing";
    auto r = engine::ui::UiAutomation::Tap(*g);
    ASSERT_TRUE(r.ok) << path << ": " << r.message;
    Frame();
}

void MinigameFixture::Play() {
    Tap("MinigameCanvas/StartMenu/Card/Play");
    Frames(2);
}

}  // namespace minigametest
