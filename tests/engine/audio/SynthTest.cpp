// The sound generator: pitch, pitch motion, envelope, filters, gate and the post chain.
#include <gtest/gtest.h>

#include <set>

#include "AudioTestUtil.h"
#include "engine/audio/Dsp.h"
#include "engine/audio/SfxSynth.h"

using namespace audiotest;

namespace {

// Builds a layer that lasts seconds plus 0.01 s: the envelope adds a 5 ms edge at either end,
// which keeps the cut-offs from clicking into the pitch measurements. Fields not set here keep
// their defaults, so a test changes just the one it is about.
SfxLayer Tone(Wave wave, float hz, float seconds) {
    SfxLayer l;
    l.wave = wave;
    l.frequency = hz;
    l.envelope = {0.005f, seconds, 0.f, 0.005f, 1.f};
    return l;
}

// Takes the layers by value and moves them in, so a test can go on changing its own layer and
// build a second recipe from it. Seed and post settings stay at their defaults.
SfxRecipe Recipe(std::vector<SfxLayer> layers) {
    SfxRecipe r;
    r.name = "test";
    r.layers = std::move(layers);
    return r;
}

// Cuts the seconds from..to out of a clip. The index is time times 48000, so it fits one-channel
// clips at 48 kHz only. The span points into the clip, which must outlive it, and the range must
// lie inside the clip because subspan does not check it.
std::span<const float> Window(const AudioClip& c, float from, float to) {
    const auto& s = c.Samples();
    return std::span(s).subspan(static_cast<size_t>(from * 48000), static_cast<size_t>((to - from) * 48000));
}

struct WaveCase {
    Wave wave;
    float hz;
};

class SynthWave : public testing::TestWithParam<WaveCase> {};

TEST_P(SynthWave, PlaysAtItsFrequency) {
    const auto c = GetParam();
    const auto clip = SynthesizeSfx(Recipe({Tone(c.wave, c.hz, 0.5f)}));
    // The clip is 0.51 s long; leaving out the first 50 ms and everything after 0.45 s keeps the
    // envelope edges out of the count. The 1 % margin is 4.4 Hz at 440 Hz.
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.05f, 0.45f), 48000), c.hz, c.hz * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Synth, SynthWave,
                         testing::Values(WaveCase{Wave::Sine, 440.f}, WaveCase{Wave::Square, 330.f}, WaveCase{Wave::Saw, 523.f},
                                         WaveCase{Wave::Triangle, 220.f}, WaveCase{Wave::Sine, 3000.f}));

TEST(Synth, SlideMovesPitchInOctavesPerSecond) {
    auto l = Tone(Wave::Sine, 220.f, 1.f);
    l.slide = 1.f;
    const auto clip = SynthesizeSfx(Recipe({l}));
    // Crossings over a window give its average pitch, so the expected value is taken at the middle
    // of the window: 220 * 2^0.05 is about 227.8 Hz at 0.05 s, and 220 * 2^0.95 about 425 Hz at
    // 0.95 s.
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.0f, 0.1f), 48000), 220.f * std::exp2(0.05f), 4.f);
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.9f, 1.0f), 48000), 220.f * std::exp2(0.95f), 6.f);

    // The plain slide goes back to zero so that only the acceleration moves the pitch.
    l.slide = 0.f;
    l.deltaSlide = 2.f;  // after 1 s: 1 octave up
    const auto accel = SynthesizeSfx(Recipe({l}));
    // A slide growing by 2 octaves per second each second has covered 2 * t * t / 2 = t * t
    // octaves at time t. At the window's middle, 0.975 s, that is 0.95 octaves, or about 425 Hz.
    EXPECT_NEAR(ZeroCrossingHz(Window(*accel, 0.95f, 1.0f), 48000), 220.f * std::exp2(0.975f * 0.975f), 8.f);
}

TEST(Synth, ArpeggioStepsThroughSemitonesAndHoldsTheLast) {
    auto l = Tone(Wave::Sine, 440.f, 0.6f);
    l.arpeggio = {0.f, 12.f, 7.f};
    l.arpeggioStep = 0.1f;
    const auto clip = SynthesizeSfx(Recipe({l}));
    // Steps change at 0.1 s and 0.2 s. The first two windows stop 10 ms short of each change so
    // that no window mixes two pitches.
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.01f, 0.09f), 48000), 440.f, 8.f);
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.11f, 0.19f), 48000), 880.f, 12.f);
    // Three steps of 0.1 s end at 0.3 s. This window starts there, so an arpeggio that looped
    // would be back at 440 Hz instead of holding 7 semitones, about 659 Hz.
    EXPECT_NEAR(ZeroCrossingHz(Window(*clip, 0.3f, 0.55f), 48000), 440.f * std::exp2(7.f / 12.f), 8.f);
}

TEST(Synth, LengthIsTheEnvelopeAndDelay) {
    auto l = Tone(Wave::Square, 300.f, 0.1f);
    l.delay = 0.05f;
    l.envelope = {0.01f, 0.1f, 0.f, 0.1f, 1.f};
    const auto clip = SynthesizeSfx(Recipe({l}));
    // Delay 0.05 + 0.01 + 0.1 + 0.1 from the envelope makes 0.26 s.
    EXPECT_NEAR(clip->Length(), 0.26f, 0.006f);
    EXPECT_LT(Peak(Window(*clip, 0.f, 0.045f)), 1e-3f) << "silent during the delay";
}

TEST(Synth, IsDeterministicAndSeeded) {
    auto noise = Tone(Wave::Noise, 2000.f, 0.2f);
    auto r = Recipe({noise});
    const auto a = SynthesizeSfx(r), b = SynthesizeSfx(r);
    // Compares the samples exactly, with no tolerance: one recipe must give the same floats every
    // time.
    EXPECT_EQ(a->Samples(), b->Samples());
    r.seed = 2;
    EXPECT_NE(SynthesizeSfx(r)->Samples(), a->Samples());
}

// Loudness of what lies above roughly 6 kHz, as a root mean square. The filter carries state from
// sample to sample, so each call starts with a new one. An empty clip would divide by zero.
float HighBandRms(const AudioClip& c) {
    Biquad hp;
    hp.SetHighPass(6000.f, 48000.f);
    double sum = 0;
    for (float x : c.Samples()) {
        const float y = hp.Process(x, 0);
        sum += y * y;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(c.Samples().size())));
}

TEST(Synth, LowPassDarkensNoise) {
    auto noise = Tone(Wave::Noise, 5000.f, 0.5f);
    const auto open = SynthesizeSfx(Recipe({noise}));
    noise.lowPass = 1000.f;
    const auto dark = SynthesizeSfx(Recipe({noise}));
    // Both are normalized to the same peak; the filtered one has far less top end.
    EXPECT_LT(Db(HighBandRms(*dark) / HighBandRms(*open)), -20.f);
}

TEST(Synth, GateChopsTheLayerIntoPulses) {
    // Ten pulses a second at a duty of 0.25 give 25 ms of sound and 75 ms of silence in each 100
    // ms.
    auto l = Tone(Wave::Sine, 2000.f, 1.f);
    l.gateRate = 10.f;
    l.gateDuty = 0.25f;
    const auto clip = SynthesizeSfx(Recipe({l}));
    int quiet = 0, total = 0;
    // Looks at 1 ms in every 2 ms. A 2000 Hz sine fits two whole cycles into 1 ms, so a window
    // inside a pulse contains a crest and a mere zero crossing is not counted as quiet.
    for (float t = 0.f; t < 0.99f; t += 0.002f, ++total) quiet += Peak(Window(*clip, t, t + 0.001f)) < 0.05f;
    // Three quarters of each pulse are off; the eased edges make that a little less.
    const float off = static_cast<float>(quiet) / static_cast<float>(total);
    EXPECT_GT(off, 0.65f);
    EXPECT_LT(off, 0.76f);
}

TEST(Synth, PostNormalizesCrushesAndEchoes) {
    auto l = Tone(Wave::Sine, 300.f, 0.2f);
    auto r = Recipe({l});
    r.post.peak = 0.6f;
    const auto plain = SynthesizeSfx(r);
    EXPECT_NEAR(plain->Peak(), 0.6f, 1e-4f);

    r.post.crushBits = 3;
    const auto crushed = SynthesizeSfx(r);
    // Exact float values are counted, so the last 200 samples, about 4 ms, are left out: a fade
    // scales the levels and would add many new ones.
    std::set<float> levels(crushed->Samples().begin(), crushed->Samples().end() - 200);  // before the end fade
    EXPECT_LE(levels.size(), 9u) << "3 bits leave at most 9 levels";

    // Crushing is switched off again so that the echo is compared with the plain sound.
    r.post.crushBits = 0;
    r.post.echoDelay = 0.25f;
    r.post.echoFeedback = 0.3f;
    const auto echoed = SynthesizeSfx(r);
    EXPECT_GT(echoed->Length(), plain->Length() + 0.45f) << "the repeats ring on after the sound";
    // The plain sound ends near 0.21 s and its first repeat runs from 0.25 to about 0.46 s, so
    // this window, 0.26 to 0.36 s, falls inside that repeat.
    EXPECT_GT(Rms(Window(*echoed, plain->Length() + 0.05f, plain->Length() + 0.15f)), 0.01f);
}

}  // namespace
