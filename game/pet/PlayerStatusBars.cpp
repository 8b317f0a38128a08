/*
 * Holds the five needs as bar levels and drains them by wall-clock time. Start loads levels and
 * time stamp, charges the time away at a reduced rate, and Update then drains at the full rate.
 * Levels and stamp go back to the store when the component is disabled or destroyed, on losing
 * focus and on quitting. The static functions let other code read or raise needs when no live
 * instance exists.
 */
#include "game/pet/PlayerStatusBars.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "game/pet/NeedBar.h"

using engine::Prefs;

namespace pofo {

namespace {
float Fill(const NeedBar* bar) { return bar ? bar->fillAmount() : 0.f; }

// A need the store holds as NaN or infinity reads as absent; only finite levels are written.
float ReadNeed(const char* key, float def) {
    float v = Prefs::GetFloat(key, def);
    if (std::isfinite(v)) return v;
    static std::set<std::string> reported;  // the static reads run often: say it once
    if (reported.insert(key).second)
        engine::Log::Warning(std::string("Need '") + key + "' is stored as " + std::to_string(v) + "; using " +
                         std::to_string(def));
    return def;
}

// A level that is not finite is dropped, which leaves the earlier stored value in place.
void WriteNeed(const char* key, float v) {
    if (std::isfinite(v)) Prefs::SetFloat(key, v);
}
}  // namespace

void PlayerStatusBars::Awake() {
    instance = this;
    // Bars not wired by the scene still hold their level, so the logic never depends on the
    // presence of the drawn interface.
    NeedBar** bars[] = {&energyBar, &cleanBar, &hungerBar, &healthBar, &happinessBar};
    for (NeedBar** b : bars)
        if (!*b) *b = &gameObject().AddComponent<NeedBar>();
}

void PlayerStatusBars::Start() {
    LoadStatusBars();
    LoadLastSavedTime();
    // Must follow both loads, as it drains the loaded bars from the loaded stamp. Time away counts
    // for a quarter: 3600 seconds drain as much as 900 seconds of play.
    UpdateStatusBars(0.25f);
}

void PlayerStatusBars::Update() {
    // Before loading there is neither a level nor a stamp to count from.
    if (loaded_) UpdateStatusBars(1.f);
}

void PlayerStatusBars::OnDisable() { SaveAll(); }

void PlayerStatusBars::OnDestroy() {
    SaveAll();
    if (instance == this) instance = nullptr;
}

// Pausing stores only the stamp, and resuming reads it back, so the next Update charges the whole
// pause at the full rate.
void PlayerStatusBars::OnApplicationPause(bool paused) {
    if (!loaded_) return;
    if (paused) SaveLastSavedTime();
    else LoadLastSavedTime();
}

void PlayerStatusBars::OnApplicationFocus(bool focused) {
    if (!focused) SaveAll();
}

void PlayerStatusBars::OnApplicationQuit() { SaveAll(); }

void PlayerStatusBars::SaveAll() {
    // Until Start has loaded the levels, saving would overwrite the stored needs with the bars'
    // initial ones.
    if (!loaded_) return;
    SaveLastSavedTime();
    SaveStatusBars();
    Prefs::Save();
}

// A negative amount lowers the bar. The colour is set in DecreaseStatus, so it follows at the next
// update.
void PlayerStatusBars::Increase(NeedBar* bar, float amount) {
    if (bar) bar->SetFillAmount(bar->fillAmount() + amount);
}

void PlayerStatusBars::IncreaseEnergy(float a) { Increase(energyBar, a); }
void PlayerStatusBars::IncreaseClean(float a) { Increase(cleanBar, a); }
void PlayerStatusBars::IncreaseHunger(float a) { Increase(hungerBar, a); }
void PlayerStatusBars::IncreaseHealth(float a) { Increase(healthBar, a); }
void PlayerStatusBars::IncreaseHappiness(float a) { Increase(happinessBar, a); }

// A high value means well fed; 0.93 counts as full, exactly 0.925 does not.
bool PlayerStatusBars::IsHungerFull() const { return Fill(hungerBar) > 0.925f; }

float PlayerStatusBars::energy() const { return Fill(energyBar); }
float PlayerStatusBars::clean() const { return Fill(cleanBar); }
float PlayerStatusBars::hunger() const { return Fill(hungerBar); }
float PlayerStatusBars::health() const { return Fill(healthBar); }
float PlayerStatusBars::happiness() const { return Fill(happinessBar); }

engine::Color PlayerStatusBars::BarColor(float f) {
    if (f <= 0.5f) {
        float t = std::clamp(2 * f, 0.f, 1.f);
        return {1.f, 0.92156863f * t, 0.015686275f * t, 1.f};
    }
    float t = std::clamp(2 * (f - 0.5f), 0.f, 1.f);
    return {1.f - t, 0.92156863f + 0.07843137f * t, 0.015686275f * (1 - t), 1.f};
}

void PlayerStatusBars::DecreaseStatus(NeedBar& bar, float amount) {
    bar.SetFillAmount(bar.fillAmount() - amount);
    // The level is read back from the bar, so the colour matches what the bar really holds.
    bar.color = BarColor(bar.fillAmount());
}

void PlayerStatusBars::UpdateStatusBars(float scale) {
    engine::DateTime now = engine::WallClock::Now();
    // A clock turned back (or a stamp from the future) must not refill the needs.
    float elapsed = std::max(0.f, float(now.SecondsSince(lastSavedTime)));
    // Speeds are fill per second: 0.001 over 10 seconds at scale 1 takes off 0.01.
    float k = elapsed * scale;
    DecreaseStatus(*energyBar, energyDecreaseSpeed * k);
    DecreaseStatus(*cleanBar, cleanDecreaseSpeed * k);
    DecreaseStatus(*hungerBar, hungerDecreaseSpeed * k);
    DecreaseStatus(*healthBar, healthDecreaseSpeed * k);
    DecreaseStatus(*happinessBar, happinessDecreaseSpeed * k);
    // Moved forward on every call, so no stretch of time is charged twice.
    lastSavedTime = now;
}

// The second argument is the level for a need that has never been stored. loaded_ is set last,
// which opens the way for Update and the saves.
void PlayerStatusBars::LoadStatusBars() {
    energyBar->SetFillAmount(ReadNeed("Energy", 0.5f));
    cleanBar->SetFillAmount(ReadNeed("Clean", 0.f));
    hungerBar->SetFillAmount(ReadNeed("Hunger", 0.6f));
    healthBar->SetFillAmount(ReadNeed("Health", 1.f));
    happinessBar->SetFillAmount(ReadNeed("Happiness", 0.5f));
    loaded_ = true;
}

void PlayerStatusBars::SaveStatusBars() {
    WriteNeed("Energy", energy());
    WriteNeed("Clean", clean());
    WriteNeed("Hunger", hunger());
    WriteNeed("Health", health());
    WriteNeed("Happiness", happiness());
}

// Leaves lastSavedTime no later than the present. A missing, unreadable or future stamp is
// replaced by now, in memory and in the store, so no time away is charged.
void PlayerStatusBars::LoadLastSavedTime() {
    std::string text = Prefs::GetString("LastSavedTime", "");
    if (text.empty()) {
        lastSavedTime = engine::WallClock::Now();
        SaveLastSavedTime();
        return;
    }
    auto parsed = engine::DateTime::Parse(text);
    if (!parsed) {
        // Only outside corruption writes anything but the invariant format: treat it as absent.
        engine::Log::Warning("LastSavedTime '" + text + "' is not a date; using now");
        lastSavedTime = engine::WallClock::Now();
        SaveLastSavedTime();
        return;
    }
    lastSavedTime = *parsed;
    if (lastSavedTime.SecondsSince(engine::WallClock::Now()) > 0) {
        // Saved "later" than now: the clock went back. Nothing elapsed; restamp from here.
        engine::Log::Warning("LastSavedTime '" + text + "' is after now; counting no time away");
        lastSavedTime = engine::WallClock::Now();
        SaveLastSavedTime();
    }
}

// Writes the current clock, not the lastSavedTime member, which stays as it was.
void PlayerStatusBars::SaveLastSavedTime() { Prefs::SetString("LastSavedTime", engine::WallClock::Now().ToString()); }

// Between Awake and Start an instance exists but its bars are not loaded yet, so the getters below
// must still read the store.
static bool Live() { return PlayerStatusBars::instance && PlayerStatusBars::instance->started(); }

float PlayerStatusBars::GetHappiness() { return Live() ? instance->happiness() : StaticGetHappiness(); }
float PlayerStatusBars::GetCleanness() { return Live() ? instance->clean() : StaticGetCleanness(); }
float PlayerStatusBars::GetHealth() { return Live() ? instance->health() : StaticGetHealth(); }
// With nothing stored, happiness and cleanness read as 0.9 here, while LoadStatusBars starts its
// bars at 0.5 and 0.
float PlayerStatusBars::StaticGetHappiness() { return ReadNeed("Happiness", 0.9f); }
float PlayerStatusBars::StaticGetCleanness() { return ReadNeed("Clean", 0.9f); }
float PlayerStatusBars::StaticGetHealth() { return ReadNeed("Health", 1.f); }
// Changes the store only; a loaded instance keeps its own bar level and writes that at its next
// save.
void PlayerStatusBars::StaticSetHappiness(float amount) { Prefs::SetFloat("Happiness", std::clamp(amount, 0.f, 1.f)); }
void PlayerStatusBars::StaticIncreaseEnergy(float amount) {
    if (instance) return instance->IncreaseEnergy(amount);
    // Outside the house the level lives in the store only; a reward must not be lost.
    WriteNeed("Energy", std::clamp(ReadNeed("Energy", 0.5f) + amount, 0.f, 1.f));
}

}  // namespace pofo
