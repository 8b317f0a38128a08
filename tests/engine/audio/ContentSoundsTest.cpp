// The game's own sound content: every recipe and song loads, sounds clean, and every sound
// name the game plays exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AudioTestUtil.h"
#include "engine/audio/Analysis.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/SfxRecipeLoader.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SoundLibrary.h"

using namespace audiotest;

namespace {

// POFO_SOURCE_DIR has to be defined as a string when compiling, and the content is read from below
// that directory.
std::string ContentDir() { return std::string(POFO_SOURCE_DIR) + "/content"; }

// Loaded on first use and then shared by the tests that only look sounds up. It is never deleted,
// so clips stay valid until the process ends. The result of Load is dropped here, and the first
// test checks it on a library of its own.
SoundLibrary& Library() {
    static SoundLibrary* lib = [] {
        auto* l = new SoundLibrary();
        l->Load(ContentDir());
        return l;
    }();
    return *lib;
}

TEST(ContentSounds, AllRecipesAndSongsLoadWithoutErrors) {
    SoundLibrary lib;
    EXPECT_TRUE(lib.Load(ContentDir()));
    // Lists every loading error as its own failure, so one run names all the broken files.
    for (const auto& e : lib.Errors()) ADD_FAILURE() << e;
    EXPECT_GE(lib.SoundNames().size(), 40u);
    EXPECT_GE(lib.MusicNames().size(), 4u);
}

// Every name the game plays through its sound bank, with the pet's state suffixes.
TEST(ContentSounds, EveryGameSoundNameHasARecipe) {
    // Kept by hand: a name the game starts to play is covered only once it is added here.
    const char* names[] = {
        "Forbidden", "levelUp", "boost", "pop", "ExplosionSound", "sfx_swoosh", "sfx_point", "sfx_wing", "sauce",
        "crowdCheering", "crowdSad", "camFlash", "Move", "woodBreak", "stoneBreak", "playerRacket", "enemyRacket",
        "ball1", "ball2", "ball3", "SquidGameGreenLight", "SquidGameRedLight", "Sling_Aim", "Throw", "Crate", "Confetti",
        "BassImpact", "Revived", "GlassBreak", "ElectricShock", "Click", "BoxCrateFall", "squash",
        "Nom", "NomEVIL", "NomRAD", "No", "NoEVIL", "NoRAD", "Nashe", "NasheEVIL", "NasheRAD"};
    for (const char* n : names) EXPECT_TRUE(Library().Has(n)) << n;
}

// Called while gtest registers the parameterised tests, not inside a test, so a missing folder
// throws before anything runs. A new JSON file in the folder is picked up without any change here.
std::vector<std::string> RecipeNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ContentDir() + "/sounds/sfx"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified, and sorting keeps the test order the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

class EachSound : public testing::TestWithParam<std::string> {};

TEST_P(EachSound, IsAudibleUnclippedAndShort) {
    const auto clip = Library().Get(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_GT(clip->Length(), 0.02f);
    EXPECT_LT(clip->Length(), 4.f);
    EXPECT_GE(clip->Peak(), 0.3f);
    EXPECT_LE(clip->Peak(), 0.98f);
    // -35 dB is an RMS of about 0.018. A clip with one loud spike and little else passes the peak
    // check but fails this one.
    EXPECT_GT(Db(clip->Rms()), -35.f) << "too quiet next to its peak";
    const auto& s = clip->Samples();
    // Counts in the samples themselves, so it does not depend on what the clip reports as its
    // peak.
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](float x) { return std::fabs(x) >= 0.999f; }), 0);
    EXPECT_LT(std::fabs(s.back()), 1e-3f) << "ends without a click";
}

// The file name becomes the test name. gtest accepts only letters, digits and underscores there,
// so recipe files must be named that way.
INSTANTIATE_TEST_SUITE_P(Content, EachSound, testing::ValuesIn(RecipeNames()),
                         [](const auto& info) { return info.param; });

// Compares each variant with its own plain sound by spectral centroid. If the plain one lies at
// 1000 Hz, EVIL has to be below 850 Hz and RAD above 1100 Hz.
TEST(ContentSounds, StateVariantsSoundDarkerOrBuzzier) {
    for (const char* base : {"Nom", "No", "Nashe"}) {
        const float plain = SpectralCentroid(*Library().Get(base));
        const float evil = SpectralCentroid(*Library().Get(std::string(base) + "EVIL"));
        const float rad = SpectralCentroid(*Library().Get(std::string(base) + "RAD"));
        EXPECT_LT(evil, 0.85f * plain) << base << "EVIL should be darker";
        EXPECT_GT(rad, 1.1f * plain) << base << "RAD should be buzzier";
    }
}

class EachSong : public testing::TestWithParam<std::string> {};

TEST_P(EachSong, IsAStereoLoopWithoutClippingOrSeam) {
    const auto clip = Library().Get(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_GT(clip->Length(), 15.f);
    EXPECT_LT(clip->Length(), 60.f);
    EXPECT_LE(clip->Peak(), 0.9f);
    EXPECT_GT(Db(clip->Rms()), -24.f);
    // The join from the last frame to the first is no bigger a step than the music makes anyway
    // (a drum may start right on the loop point, so the bound is the largest step inside).
    const auto& s = clip->Samples();
    float largest = 0.f;
    // Samples are interleaved, so two back is the same channel one frame earlier. Both channels
    // share one limit.
    for (size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 2]));
    // The last left sample is at size - 2 and the last right one at size - 1.
    EXPECT_LE(std::fabs(s[0] - s[s.size() - 2]), largest);
    EXPECT_LE(std::fabs(s[1] - s[s.size() - 1]), largest);
}

std::vector<std::string> SongNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ContentDir() + "/music"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Content, EachSong, testing::ValuesIn(SongNames()), [](const auto& info) { return info.param; });

TEST(ContentMixer, LayoutHasTheGameGroupsParametersAndSnapshots) {
    MixerLayout layout;
    std::vector<std::string> errors;
    ASSERT_TRUE(LoadMixerLayout(ContentDir() + "/sounds/mixer.json", layout, errors)) << errors[0];
    for (const char* g : {"Master", "Music", "SFX", "Voice", "VoiceNormal", "VoiceEvil", "VoiceRad"})
        EXPECT_GE(layout.FindGroup(g), 0) << g;
    for (const char* p : {"MASTERVOLUME", "MusicVolume", "SFXVolume", "lowPassCutoff", "highPassCutoff"})
        EXPECT_NE(layout.FindExposed(p), nullptr) << p;
    // The positions matter as well as the names, since TransitionTo takes an index and the code
    // below passes 1 for the drug snapshot.
    EXPECT_EQ(layout.FindSnapshot("Normal"), 0);
    EXPECT_EQ(layout.FindSnapshot("Drug"), 1);

    // The drug snapshot audibly detunes the music.
    Mixer mixer(layout);
    AudioSource music(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    // The renders below add up to 2.3 s, so a 3 s tone is still sounding in the last window.
    music.SetClip(Sine(440.f, 3.f));
    music.Play();
    const float normal = ZeroCrossingHz(Render(mixer, 0.5f), 48000, 2);
    mixer.TransitionTo(1, 0.5f);
    // Outlasts the 0.5 s transition, so the windows below measure the snapshot itself and not the
    // way into it.
    Render(mixer, 0.6f);
    // Starting values that the first window is bound to replace.
    float lo = 1e9f, hi = 0.f;
    for (int i = 0; i < 12; ++i) {
        const float hz = ZeroCrossingHz(Render(mixer, 0.1f), 48000, 2);
        lo = std::min(lo, hz);
        hi = std::max(hi, hz);
    }
    EXPECT_NEAR(normal, 440.f, 1.f);
    // 436 Hz is about 16 cents flat. A constant detune could pass this check, so the spread
    // between windows is tested too.
    EXPECT_LT(lo, 436.f);
    EXPECT_GT(hi - lo, 5.f) << "the pitch wobbles";
}

}  // namespace
