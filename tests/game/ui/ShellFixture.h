#pragma once
// A clean launch for the interface shell: empty world and store, a portrait screen at
// reference size, a mixer on a null output for the sound pieces, and the shell's
// process-wide state as a new launch has it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Orientation.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/EconomySystem.h"
#include "game/core/PofoLevel.h"
#include "game/ui/CurrentLevelDisplay.h"
#include "game/ui/DragObject.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace shelltest {

using namespace engine;
using namespace pofo;

struct ShellFixture : ::testing::Test {
    std::unique_ptr<audio::Mixer> mixer;
    audio::NullAudioOutput output;

    // The wall clock stands still, so the needs do not drain with however long a loaded
    // machine takes between two frames.
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>(DateTime::FromParts(2025, 6, 15, 10));

    void SetUp() override {
        Clean();
        WallClock::Install(clock);
        Prefs::Install(Store::InMemory());
        mixer = std::make_unique<audio::Mixer>();
        output.Start(*mixer);
        SoundSource::InstallMixer(mixer.get());
    }
    void TearDown() override {
        Clean();
        WallClock::Install(nullptr);
        SoundSource::InstallMixer(nullptr);
        output.Stop();
        mixer.reset();
    }
    static void Clean() {
        ui::UiAutomation::Cancel();
        World::Clear();
        Tweens::KillAll();
        Time::Reset();
        Input::Reset();
        Screen::Reset();
        Orientation::Reset();
        FrameRate::SetTarget(-1);
        Haptics::SetEnabled(true);
        ui::EventSystem::Reset();
        FakeLoadingScreen::ResetForLaunch();
        CurrentLevelDisplay::lastLv = -1;
        DragObject::allDragObjectsEnabled = true;
        PopUpManager::rewardedAds = nullptr;
        PopUpManager::energyPotion = nullptr;
        EconomySystem::ResetSlots();
        PofoLevel::hasDisplayUpdated = true;
    }

    static void Frame() { World::RunFrame(1.0 / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // Frames until `done` holds; the game time it took, or -1 after `limit` seconds.
    static double Until(const std::function<bool()>& done, double limit = 30) {
        double start = Time::time();
        for (int i = 0; i < int(limit * 60); ++i) {
            if (done()) return Time::time() - start;
            Frame();
        }
        return done() ? Time::time() - start : -1;
    }
    // A short test tone as a named clip.
    static audio::ClipPtr Tone(const std::string& name, float seconds = 0.5f) {
        std::vector<float> samples(size_t(48000 * seconds));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * float((i / 40) % 2 ? 1 : -1);
        return audio::MakeClip(name, 1, 48000, std::move(samples));
    }
};

}  // namespace shelltest
