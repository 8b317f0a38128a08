// Mixer groups, exposed parameters, filters, snapshots and effects, measured on rendered sound.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AudioTestUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

using namespace audiotest;

namespace {

// Level of a steady tone on one group after the parameter has settled.
float SettledRms(Mixer& mixer, float seconds = 0.2f) {
    // Thrown away, so the measurement starts 50 ms after the latest change.
    Render(mixer, 0.05f);
    const auto out = Render(mixer, seconds);
    // Left channel only.
    return Rms(out, 2, 0);
}

// The ratio is 10^(dB/20): -20 dB gives 0.1 and -6.0206 dB gives 0.5. A ratio of 0 asks for exact
// silence instead of a near match.
struct LevelCase {
    const char* param;
    float db;
    float ratio;  // expected output level relative to 0 dB
};

class GroupLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(GroupLevel, ScalesTheToneByItsDecibels) {
    const LevelCase c = GetParam();
    Mixer mixer;
    AudioSource music(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.SetClip(Sine(1000.f, 2.f, 48000, 0.5f));
    music.Play();
    const float reference = SettledRms(mixer);
    // A sine of amplitude 0.5 has an RMS of 0.354, so this shows that the default mixer passes the
    // tone at unity gain before a parameter is touched.
    ASSERT_NEAR(reference, 0.5f / std::sqrt(2.f), 0.01f);

    ASSERT_TRUE(mixer.SetFloat(c.param, c.db));
    const float level = SettledRms(mixer);
    if (c.ratio == 0.f)
        EXPECT_EQ(Peak(Render(mixer, 0.1f)), 0.f) << "a group at -80 dB must be exactly silent";
    else
        EXPECT_NEAR(level / reference, c.ratio, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Mixer, GroupLevel,
                         testing::Values(LevelCase{"MusicVolume", 0.f, 1.f}, LevelCase{"MusicVolume", -6.0206f, 0.5f},
                                         LevelCase{"MusicVolume", -20.f, 0.1f}, LevelCase{"MusicVolume", -80.f, 0.f},
                                         LevelCase{"MASTERVOLUME", -6.0206f, 0.5f}, LevelCase{"MASTERVOLUME", -80.f, 0.f}));

TEST(Mixer, MutingOneGroupLeavesTheOthers) {
    Mixer mixer;
    AudioSource music(mixer), sfx(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    sfx.SetOutputGroup(mixer.FindGroup("SFX"));
    music.SetClip(Sine(300.f, 2.f, 48000, 0.3f));
    sfx.SetClip(Sine(300.f, 2.f, 48000, 0.3f));
    sfx.Play();
    // The reference is taken before the music starts. Both clips play the same tone at the same
    // level, so music leaking past its closed fader would show in the next measurement.
    const float sfxAlone = SettledRms(mixer);
    music.Play();
    mixer.SetFloat("MusicVolume", -80.f);
    EXPECT_NEAR(SettledRms(mixer), sfxAlone, 0.002f);
    mixer.SetFloat("SFXVolume", -80.f);
    Render(mixer, 0.01f);  // the fader closes over one block
    EXPECT_EQ(Peak(Render(mixer, 0.1f)), 0.f);
}

// For a low-pass the expected value is -10 * log10(1 + (tone/cutoff)^4), and for a high-pass the
// fraction is turned over. With a 500 Hz cutoff and a 2000 Hz tone that is -10 * log10(257) =
// -24.1 dB.
struct FilterCase {
    const char* param;
    float cutoff;
    float tone;
    float expectedDb;  // second-order Butterworth response
};

class MusicFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(MusicFilter, AttenuatesLikeATwelveDecibelPerOctaveFilter) {
    const FilterCase c = GetParam();
    Mixer mixer;
    AudioSource music(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.SetClip(Sine(c.tone, 2.f, 48000, 0.5f));
    music.Play();
    // Taken with the same tone before the cutoff changes, so the ratio below contains only what
    // the filter does.
    const float open = SettledRms(mixer);
    mixer.SetFloat(c.param, c.cutoff);
    Render(mixer, 0.2f);  // let the filter settle
    EXPECT_NEAR(Db(SettledRms(mixer) / open), c.expectedDb, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, MusicFilter,
    testing::Values(FilterCase{"lowPassCutoff", 500.f, 125.f, -0.02f}, FilterCase{"lowPassCutoff", 500.f, 500.f, -3.01f},
                    FilterCase{"lowPassCutoff", 500.f, 2000.f, -24.1f}, FilterCase{"highPassCutoff", 1000.f, 4000.f, -0.02f},
                    FilterCase{"highPassCutoff", 1000.f, 1000.f, -3.01f}, FilterCase{"highPassCutoff", 1000.f, 250.f, -24.1f}));

// Adds snapshot 1 as a copy of snapshot 0 in which only group 1 differs. The tests read that group
// through MusicVolume and lowPassCutoff, so they depend on its position in the default layout.
MixerLayout LayoutWithQuietSnapshot() {
    MixerLayout l = MixerLayout::Default();
    SnapshotDef quiet{"Quiet", l.snapshots[0].groups};
    quiet.groups[1][GroupParam::Volume] = -20.f;
    quiet.groups[1][GroupParam::LowPass] = 1000.f;
    l.snapshots.push_back(quiet);
    return l;
}

TEST(Mixer, SnapshotTransitionInterpolatesOverItsTime) {
    Mixer mixer(LayoutWithQuietSnapshot());
    AudioSource music(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.SetClip(Sine(200.f, 3.f, 48000, 0.5f));
    music.Play();
    const float open = SettledRms(mixer, 0.1f);

    ASSERT_TRUE(mixer.TransitionTo(1, 1.f));
    Render(mixer, 0.5f);
    float volume = 0, cutoff = 0;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", volume));
    ASSERT_TRUE(mixer.GetFloat("lowPassCutoff", cutoff));
    // Halfway through the 1 s transition: volume goes from 0 to -20 dB in a straight line, so -10.
    // The cutoff is the geometric mean, about 4690 Hz, where a straight line would give 11500.
    EXPECT_NEAR(volume, -10.f, 0.2f);
    EXPECT_NEAR(cutoff, std::sqrt(22000.f * 1000.f), 100.f) << "cutoffs blend evenly in octaves";

    // Brings the total to 1.1 s, past the end, so the targets must now be met exactly and not just
    // approached.
    Render(mixer, 0.6f);
    mixer.GetFloat("MusicVolume", volume);
    mixer.GetFloat("lowPassCutoff", cutoff);
    EXPECT_FLOAT_EQ(volume, -20.f);
    EXPECT_FLOAT_EQ(cutoff, 1000.f);
    // The 200 Hz tone lies far below the 1000 Hz cutoff, so nearly all of the drop is the -20 dB
    // fader.
    EXPECT_NEAR(SettledRms(mixer) / open, 0.1f, 0.005f);
}

TEST(Mixer, SetParameterOverridesSnapshotsUntilCleared) {
    Mixer mixer(LayoutWithQuietSnapshot());
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -80.f));
    // A time of 0 asks for the snapshot at once. Its -20 dB for the music must not show while the
    // value set above is in force.
    mixer.TransitionTo(1, 0.f);
    Render(mixer, 0.05f);
    float v = 0;
    mixer.GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, -80.f) << "a muted group stays muted through snapshot changes";
    ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
    // Read with no render in between: clearing must take effect on the next read.
    mixer.GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, -20.f) << "cleared, the value follows the snapshot again";
}

TEST(Mixer, BadSnapshotsAndNamesChangeNothing) {
    Mixer mixer(LayoutWithQuietSnapshot());
    engine::LogCapture log;
    // Only 0 and 1 exist in this layout, so these two try one past the end and one before the
    // start.
    EXPECT_FALSE(mixer.TransitionTo(2, 1.f));
    EXPECT_FALSE(mixer.TransitionTo(-1, 1.f));
    EXPECT_EQ(mixer.TargetSnapshot(), 0);
    // Names are case-sensitive, and an unknown one is logged as well as refused.
    EXPECT_FALSE(mixer.SetFloat("musicvolume", -10.f));
    EXPECT_TRUE(log.Contains("musicvolume"));
    // Starts at 1, so the final 0 has to be written by GetFloat. It also shows that the refused
    // -10 never reached the music.
    float v = 1.f;
    EXPECT_FALSE(mixer.GetFloat("Nope", v));
    mixer.GetFloat("MusicVolume", v);
    EXPECT_FLOAT_EQ(v, 0.f);
}

// Out-of-range values are pulled to the nearest limit and not refused: -500 becomes -80 dB, and
// 1e9 becomes 24000 Hz.
TEST(Mixer, ValuesAreClampedToTheParameterRange) {
    Mixer mixer;
    mixer.SetFloat("SFXVolume", -500.f);
    mixer.SetFloat("lowPassCutoff", 1e9f);
    float v = 0, c = 0;
    mixer.GetFloat("SFXVolume", v);
    mixer.GetFloat("lowPassCutoff", c);
    EXPECT_FLOAT_EQ(v, -80.f);
    EXPECT_FLOAT_EQ(c, 24000.f);
}

// Changes group 0 in snapshot 0, where a mixer starts, so the setting applies from the first
// frame. GroupParam::Count means that there is no second parameter and must not be used as an
// index.
MixerLayout LayoutWithMasterSettings(GroupParam p, float value, GroupParam p2 = GroupParam::Count, float v2 = 0) {
    MixerLayout l = MixerLayout::Default();
    l.snapshots[0].groups[0][p] = value;
    if (p2 != GroupParam::Count) l.snapshots[0].groups[0][p2] = v2;
    return l;
}

TEST(Mixer, GroupPitchDetunesEverythingRoutedThroughIt) {
    // 1200 cents is one octave, so 440 Hz comes out as 880 Hz. The source plays through SFX while
    // the setting is on group 0, so the pitch has to carry down to the groups below.
    Mixer mixer(LayoutWithMasterSettings(GroupParam::Pitch, 1200.f));
    AudioSource s(mixer);
    s.SetOutputGroup(mixer.FindGroup("SFX"));
    s.SetClip(Sine(440.f, 2.f));
    s.Play();
    // At double speed the 2 s clip lasts 1 s, still longer than this render.
    const auto out = Render(mixer, 0.5f);
    EXPECT_NEAR(ZeroCrossingHz(out, 48000, 2), 880.f, 5.f);
}

TEST(Mixer, PitchWobbleSwingsAroundTheTone) {
    Mixer mixer(LayoutWithMasterSettings(GroupParam::WobbleDepth, 100.f, GroupParam::WobbleRate, 2.f));
    AudioSource s(mixer);
    s.SetClip(Sine(440.f, 3.f));
    s.Play();
    float lo = 1e9f, hi = 0.f;
    for (int i = 0; i < 20; ++i) {
        // Each window holds about 11 cycles of the tone: enough to measure, yet short enough to
        // follow the swing.
        const auto window = Render(mixer, 0.025f);
        const float hz = ZeroCrossingHz(window, 48000, 2);
        lo = std::min(lo, hz);
        hi = std::max(hi, hz);
    }
    // ±100 cents: the extremes are two semitones apart (a little less, measured over windows).
    EXPECT_GT(hi / lo, 1.08f);
    // Two semitones are a factor of 2^(200/1200) = 1.122, so the upper bound lies just above the
    // true value.
    EXPECT_LT(hi / lo, 1.13f);
}

TEST(Mixer, ReverbSendLeavesATailThatEventuallyStops) {
    MixerLayout l = MixerLayout::Default();
    l.snapshots[0].groups[2][GroupParam::ReverbSend] = 0.f;  // SFX
    Mixer wet(l), dry;
    // Both mixers get the same 0.05 s sound and differ only in the send. By the end of the 0.15 s
    // render the sound itself is over and its source destroyed, so what is heard later comes from
    // the mixer.
    for (Mixer* m : {&wet, &dry}) {
        AudioSource s(*m);
        s.SetOutputGroup(m->FindGroup("SFX"));
        s.SetClip(Sine(600.f, 0.05f));
        s.Play();
        Render(*m, 0.15f);
    }
    EXPECT_GT(Rms(Render(wet, 0.2f)), 1e-3f) << "the room keeps ringing after the sound";
    EXPECT_EQ(Peak(Render(dry, 0.2f)), 0.f);
    Render(wet, 5.f);
    // Tests for exact zero, so a tail that only fades to ever smaller values would fail.
    EXPECT_EQ(Peak(Render(wet, 0.1f)), 0.f) << "the reverb stops once its tail has died";
}

// Correlation of the output with the dry tone: 1 when untouched.
float Likeness(GroupParam p, float value) {
    MixerLayout l = MixerLayout::Default();
    l.snapshots[0].groups[3][p] = value;  // Voice
    Mixer mixer(l);
    AudioSource s(mixer);
    s.SetOutputGroup(mixer.FindGroup("Voice"));
    const auto clip = Sine(220.f, 1.f, 48000, 0.5f);
    s.SetClip(clip);
    s.Play();
    const auto out = Render(mixer, 0.5f);
    double xy = 0, xx = 0, yy = 0;
    // Skips the first 0.1 s. Sample i is compared with left output frame i, so the measure needs a
    // clip at the mixer's rate and unchanged pitch, and a delay would lower it too.
    for (size_t i = 4800; i < out.size() / 2; ++i) {
        const double x = clip->Samples()[i], y = out[2 * i];
        xy += x * y;
        xx += x * x;
        yy += y * y;
    }
    // Dividing by both energies cancels plain gain, so only a change of shape lowers the result.
    return static_cast<float>(xy / std::sqrt(xx * yy));
}

TEST(Mixer, GroupEffectsChangeTheSound) {
    // The control: Volume at 0 dB leaves the tone as it was, so the drops below come from the
    // effects and not from the path.
    EXPECT_GT(Likeness(GroupParam::Volume, 0.f), 0.999f);
    EXPECT_LT(Likeness(GroupParam::Drive, 1.f), 0.995f);
    EXPECT_LT(Likeness(GroupParam::CrushBits, 3.f), 0.99f);
    EXPECT_LT(Likeness(GroupParam::RingMod, 40.f), 0.95f);
}

TEST(Mixer, RunningOutOfVoicesStealsTheOldestOneShotFirst) {
    // Room for just three voices.
    Mixer mixer(MixerLayout::Default(), {48000, 3});
    engine::LogCapture log;
    const auto clip = Sine(300.f, 2.f);
    // Started before the shots, so it is the oldest voice. With it and two shots all three places
    // are taken, and the third shot must push out the first shot, not this older voice.
    const VoiceHandle music = mixer.StartVoice({clip, 1.f, 1.f, true});
    VoiceStart shot{clip};
    shot.oneShot = true;
    const VoiceHandle first = mixer.StartVoice(shot);
    const VoiceHandle second = mixer.StartVoice(shot);
    const VoiceHandle third = mixer.StartVoice(shot);
    EXPECT_TRUE(mixer.IsVoiceAlive(music));
    EXPECT_FALSE(mixer.IsVoiceAlive(first));
    EXPECT_TRUE(mixer.IsVoiceAlive(second));
    EXPECT_TRUE(mixer.IsVoiceAlive(third));
    EXPECT_TRUE(log.Contains("out of voices"));
}

TEST(Mixer, PausingSilencesAndHoldsEveryVoice) {
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Sine(300.f, 2.f));
    s.Play();
    Render(mixer, 0.1f);
    mixer.SetPaused(true);
    // Read after pausing, so the later comparison shows that 0.2 s of rendering moved nothing.
    const float held = s.Time();
    EXPECT_EQ(Peak(Render(mixer, 0.2f)), 0.f);
    EXPECT_FLOAT_EQ(s.Time(), held);
    mixer.SetPaused(false);
    EXPECT_GT(Peak(Render(mixer, 0.05f)), 0.5f);
}

TEST(Mixer, GameThreadCallsWhileTheAudioThreadRenders) {
    Mixer mixer;
    std::atomic<bool> stop{false};
    // Renders without a break while this thread makes its calls. Use no ASSERT before the join: an
    // early return would destroy a running std::thread, which terminates the program.
    std::thread audio([&] {
        std::vector<float> block(512 * 2);
        while (!stop) mixer.Render(block.data(), 512);
    });
    // Only 960 frames long, so voices can also run out by themselves on the audio thread while
    // they are being restarted or stopped here.
    const auto clip = Sine(500.f, 0.02f);
    AudioSource s(mixer);
    s.SetClip(clip);
    std::vector<float> data(256);
    // The calls go on until the audio thread has rendered a few blocks among them: on a busy
    // machine it may not be scheduled at all during the first 2000.
    const auto before = mixer.RenderedFrames();
    // Makes at least 2000 passes, then goes on until 2048 more frames are rendered. The upper
    // limit ends the loop if the audio thread never gets to run, and the last check then fails
    // instead of the test hanging.
    for (int i = 0; i < 2000 || (mixer.RenderedFrames() < before + 512 * 4 && i < 20'000'000); ++i) {
        s.Play();
        s.PlayOneShot(clip, 0.5f);
        // Over the first 2000 passes the pitch climbs from 0.9 to about 1.1, while the fader
        // cycles from 0 down to -39 dB.
        s.SetPitch(0.9f + 0.0001f * static_cast<float>(i));
        mixer.SetFloat("SFXVolume", -static_cast<float>(i % 40));
        s.GetOutputData(data);
        if (i % 3 == 0) s.Stop();
    }
    stop = true;
    // The thread uses the mixer and the stop flag, so it has to finish before either goes out of
    // scope.
    audio.join();
    EXPECT_GE(mixer.RenderedFrames(), before + 512 * 4);
}

}  // namespace

namespace {

// Builds everything anew on each call, so two runs share no state. Pitch, wobble, a one-shot and a
// filter change are all included so that each has to repeat exactly.
std::vector<float> CaptureScene() {
    Mixer mixer(LayoutWithMasterSettings(GroupParam::WobbleDepth, 30.f));
    NullAudioOutput out;
    out.Start(mixer);
    out.SetCapture(true);
    AudioSource a(mixer), b(mixer);
    a.SetClip(Sine(330.f, 0.4f));
    a.SetPitch(1.07f);
    a.Play();
    out.Advance(0.1f, 300);
    b.PlayOneShot(Sine(990.f, 0.2f), 0.5f);
    mixer.SetFloat("lowPassCutoff", 800.f);
    // 19200 frames are 37.5 blocks of 512, so this stretch does not end on a whole block.
    out.Advance(0.4f, 512);
    return out.Captured();
}

TEST(NullAudioOutput, RendersOnlyWhenAskedAndAlwaysTheSame) {
    Mixer mixer;
    NullAudioOutput out;
    EXPECT_FALSE(out.IsRunning());
    ASSERT_TRUE(out.Start(mixer));
    // 100 stereo frames are 200 samples.
    EXPECT_EQ(out.Render(100).size(), 200u);
    out.Advance(0.5f, 1024);
    // 24000 is no multiple of 1024, so the count must be exact and not rounded up to whole blocks.
    EXPECT_EQ(mixer.RenderedFrames(), 100u + 24000u);

    const auto first = CaptureScene();
    // The two stretches of 0.1 s and 0.4 s make 24000 frames, or 48000 samples.
    EXPECT_EQ(first.size(), static_cast<size_t>(0.5f * 48000) * 2);
    EXPECT_GT(Peak(first), 0.3f);
    // Compares floats for exact equality, so a clock, a random seed or state left from an earlier
    // run that reaches the samples would break it.
    EXPECT_EQ(first, CaptureScene()) << "the same calls give the same samples";
}

}  // namespace
