#pragma once
// A minigame scene in-process: the house (with live needs) at build index 0 and a one-tap
// test game at index 1, the pop-up canvas, a frozen wall clock and a null mixer. Rewarded ads
// spend a skip token when there is one, as the ad service does, and are otherwise counted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/EconomySystem.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace minigametest {

using namespace engine;
using namespace pofo;

struct MinigameFixture : ::testing::Test {
    std::unique_ptr<audio::Mixer> mixer;
    audio::NullAudioOutput output;
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>(DateTime::FromParts(2025, 6, 15, 10));
    MinigameScreens screens;
    MinigameScreenOptions options;
    float ratio = 2.f;
    int adRequests = 0;

    void SetUp() override;
    void TearDown() override;
    // Builds the test game (with `options`) and opens it as the arcade would.
    void OpenGame();
    static void Frame() { World::RunFrame(1.0 / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    static std::string TextAt(const std::string& path);
    static bool Shown(const std::string& path);
    static void Tap(const std::string& path);
    // Play pressed and the game running.
    void Play();
};

}  // namespace minigametest
