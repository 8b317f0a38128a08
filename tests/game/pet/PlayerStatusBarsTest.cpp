/*
 * Checks how the pet's needs are loaded, drained, clamped, coloured and saved, with a hand-driven
 * clock and an in-memory store in place of real time and disk. Opening the house adds the bars and
 * runs one frame, in which the saved levels are read and the time since the last save is charged.
 * From then on the levels live in the bars, and leaving the house or losing focus writes them back
 * to Prefs. Saved values therefore have to be set before the house opens, and closed time has to
 * pass on the clock between leaving and opening again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

using engine::Prefs;
using namespace pofo;

namespace {

struct Needs : ::testing::Test {
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(engine::DateTime::FromParts(2025, 6, 15, 10));

    void SetUp() override {
        // The world is emptied before the new store goes in, so bars left over from earlier cannot
        // save their levels into it.
        engine::World::Clear();
        engine::Time::Reset();
        Prefs::Install(engine::Store::InMemory());
        engine::WallClock::Install(clock);
    }
    void TearDown() override {
        // Bars that save while being destroyed still find the manual clock, which is removed only
        // afterwards.
        engine::World::Clear();
        engine::WallClock::Install(nullptr);
    }
    PlayerStatusBars& OpenHouse() {
        auto& bars = engine::GameObject::Create("StatusBars").AddComponent<PlayerStatusBars>();
        Frame();  // Start: load and charge the closed time
        return bars;
    }
    // One frame with the wall clock moving by `seconds` first.
    void Frame(double seconds = 0) {
        // Only the wall clock jumps; the frame itself is 1/60 s long however many seconds are
        // passed in.
        clock->Advance(seconds);
        engine::World::RunFrame(1.0 / 60);
    }
};

TEST_F(Needs, FreshInstallDefaultsAndColours) {
    EXPECT_FLOAT_EQ(PlayerStatusBars::GetHappiness(), 0.9f);  // no bars yet: static default
    auto& bars = OpenHouse();
    EXPECT_FLOAT_EQ(bars.energy(), 0.5f);
    EXPECT_FLOAT_EQ(bars.clean(), 0.f);
    EXPECT_FLOAT_EQ(bars.hunger(), 0.6f);
    EXPECT_FLOAT_EQ(bars.health(), 1.f);
    EXPECT_FLOAT_EQ(bars.happiness(), 0.5f);
    EXPECT_EQ(bars.cleanBar->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bars.healthBar->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(Prefs::HasKey("LastSavedTime"));  // written at once when absent
}

TEST_F(Needs, BarColourBlendsRedYellowGreen) {
    // The blend has two halves, red to yellow up to 0.5 and yellow to green above it. At 0.25
    // green is half of yellow's 0.9216, about 0.461; at 0.75 red has fallen to 0.5 and green is
    // halfway from 0.9216 to 1, about 0.961.
    auto yellow = PlayerStatusBars::BarColor(0.5f);
    EXPECT_NEAR(yellow.g, 235 / 255.f, 1e-6);
    EXPECT_NEAR(yellow.b, 4 / 255.f, 1e-6);
    auto quarter = PlayerStatusBars::BarColor(0.25f);
    EXPECT_NEAR(quarter.g, 0.92156863f * 0.5f, 1e-6);
    auto high = PlayerStatusBars::BarColor(0.75f);
    EXPECT_NEAR(high.r, 0.5f, 1e-6);
    EXPECT_NEAR(high.g, 0.92156863f + 0.07843137f * 0.5f, 1e-6);
}

TEST_F(Needs, BackgroundDrainsAtFullSpeedClosedAtQuarter) {
    auto& bars = OpenHouse();
    bars.energyDecreaseSpeed = 0.001f;
    bars.happinessDecreaseSpeed = 0.002f;
    engine::World::SendApplicationPause(true);
    // Speeds are per second and a paused game drains at the full rate: 60 s at 0.001 take 0.06 of
    // energy, and at 0.002 take 0.12 of happiness.
    clock->Advance(60);
    engine::World::SendApplicationPause(false);
    Frame();
    EXPECT_NEAR(bars.energy(), 0.5f - 0.06f, 1e-4);
    EXPECT_NEAR(bars.happiness(), 0.5f - 0.12f, 1e-4);

    float energyBefore = bars.energy();
    engine::GameObject::Destroy(&bars.gameObject());  // leaving the house saves
    Frame();
    EXPECT_NEAR(Prefs::GetFloat("Energy"), energyBefore, 1e-6);
    clock->Advance(4);  // closed
    auto& again = OpenHouse();
    // The new bars start with their own speed of 0.1, not the 0.001 set on the destroyed ones.
    // Four closed seconds at a quarter of it take 0.1.
    EXPECT_NEAR(again.energy(), energyBefore - 0.1f * 4 * 0.25f, 1e-4);  // scene default speed
}

TEST_F(Needs, FourHoursClosedEmptiesEnergyWithDefaultSpeeds) {
    OpenHouse();
    engine::World::Clear();
    // 14400 s at 0.1 and a quarter rate would take 360 from a level of 0.5, so the result must
    // stop at 0.
    clock->Advance(4 * 3600);
    auto& bars = OpenHouse();
    EXPECT_FLOAT_EQ(bars.energy(), 0.f);
}

TEST_F(Needs, UnreadableLastSavedTimeCountsAsNow) {
    Prefs::SetFloat("Energy", 0.8f);
    for (const char* bad : {"garbage", "31/12/2025 10:00:00", "13/40/2025"}) {
        Prefs::SetString("LastSavedTime", bad);
        auto& bars = OpenHouse();
        // An unchanged 0.8 means no closed time was charged, and the check below shows that the
        // bad text was replaced by a time that parses.
        EXPECT_NEAR(bars.energy(), 0.8f, 1e-6) << bad;
        EXPECT_TRUE(engine::DateTime::Parse(Prefs::GetString("LastSavedTime"))) << bad;
        engine::World::Clear(false);
    }
}

TEST_F(Needs, WrongTypedSavedValuesReadAsDefaults) {
    // Both keys exist but hold the wrong type. Energy falls back to 0.5, and the number in the
    // time key charges no closed time.
    Prefs::SetString("Energy", "lots");
    Prefs::SetInt("LastSavedTime", 5);
    auto& bars = OpenHouse();
    EXPECT_FLOAT_EQ(bars.energy(), 0.5f);
}

TEST_F(Needs, FocusLossSavesAndClampsHold) {
    auto& bars = OpenHouse();
    // Hunger starts at 0.6, so this reaches exactly 0.925. Full means strictly above that, hence
    // the tiny extra step below.
    bars.IncreaseHunger(0.325f);
    EXPECT_FALSE(bars.IsHungerFull());  // exactly 0.925
    bars.IncreaseHunger(0.0001f);
    EXPECT_TRUE(bars.IsHungerFull());
    bars.IncreaseEnergy(5);
    bars.IncreaseHealth(-5);
    engine::World::SendApplicationFocus(false);
    // Losing focus must also flush the store and not just fill it, since the app may be ended
    // without another chance to save.
    EXPECT_FALSE(Prefs::store().HasPendingChanges());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Energy"), 1.f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Health"), 0.f);
    // With bars present the static setter still clamps and writes to Prefs at once, without
    // waiting for a focus loss.
    PlayerStatusBars::StaticSetHappiness(1.7f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Happiness"), 1.f);
}

TEST_F(Needs, LeavingBeforeTheFirstFrameKeepsSavedLevels) {
    Prefs::SetFloat("Energy", 0.3f);
    auto& bars = engine::GameObject::Create("StatusBars").AddComponent<PlayerStatusBars>();
    // Without a frame the saved levels were never loaded, so saving on the way out would replace
    // the stored 0.3 with a default.
    engine::GameObject::DestroyImmediate(&bars.gameObject());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Energy"), 0.3f);
}

// The energy a reward gives reaches the level wherever it lives, and stays within 0..1.
TEST_F(Needs, EnergyGivenOutsideTheHouseIsStoredAndInsideFillsTheBar) {
    PlayerStatusBars::StaticIncreaseEnergy(0.2f);  // nothing stored: from the default 0.5
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Energy"), 0.7f);
    // 0.7 + 1 passes the top, so the stored value is held at 1 even with no bars to clamp it.
    PlayerStatusBars::StaticIncreaseEnergy(1.f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Energy"), 1.f);

    Prefs::SetFloat("Energy", 0.1f);
    auto& bars = OpenHouse();
    PlayerStatusBars::StaticIncreaseEnergy(0.25f);
    EXPECT_FLOAT_EQ(bars.energy(), 0.35f);
    // Immediate destruction saves within the call, so Prefs can be read without running a frame.
    engine::GameObject::DestroyImmediate(&bars.gameObject());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Energy"), 0.35f);  // saved when the house goes
}

}  // namespace
