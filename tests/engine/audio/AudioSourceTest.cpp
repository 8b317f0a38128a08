// Sources: pitch by resampling, loop, one-shots, pause, time and the recent output samples.
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "engine/audio/AudioSource.h"

using namespace audiotest;

namespace {

// Expected length is 0.25 s divided by pitch and expected tone is 1000 Hz times pitch. The clip's
// own sample rate must affect neither, which the 22050 Hz row checks.
struct PitchCase {
    float pitch;
    int clipRate;
    float expectedSeconds;  // how long a 0.25 s clip sounds
    float expectedHz;       // a 1 kHz tone at that pitch
};

class SourcePitch : public testing::TestWithParam<PitchCase> {};

TEST_P(SourcePitch, ChangesDurationAndFrequencyTogether) {
    const PitchCase c = GetParam();
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Sine(1000.f, 0.25f, c.clipRate, 0.5f));
    s.SetPitch(c.pitch);
    s.Play();
    // Longer than the slowest case, 0.5 s at half pitch, so every voice has run out by the last
    // check.
    const auto out = Render(mixer, 0.7f);
    EXPECT_NEAR(SoundingSeconds(out, 48000, 1e-3f), c.expectedSeconds, 0.002f);
    // Measures only the first 90% of the sounding part, clear of the silence after it. At pitch 2
    // that is about 0.125 * 0.9 * 48000 = 5400 frames, doubled for stereo.
    EXPECT_NEAR(ZeroCrossingHz(std::span(out).first(static_cast<size_t>(c.expectedSeconds * 0.9f * 48000) * 2), 48000, 2),
                c.expectedHz, c.expectedHz * 0.005f);
    EXPECT_FALSE(s.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(AudioSource, SourcePitch,
                         testing::Values(PitchCase{1.f, 48000, 0.25f, 1000.f}, PitchCase{2.f, 48000, 0.125f, 2000.f},
                                         PitchCase{0.5f, 48000, 0.5f, 500.f}, PitchCase{1.65f, 48000, 0.25f / 1.65f, 1650.f},
                                         PitchCase{1.f, 22050, 0.25f, 1000.f}));

TEST(AudioSource, LoopKeepsPlayingAndTimeWraps) {
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Sine(400.f, 0.1f, 48000, 0.5f));
    s.SetLoop(true);
    s.Play();
    const auto out = Render(mixer, 0.35f);
    EXPECT_TRUE(s.IsPlaying());
    // 0.35 s is three full passes of the 0.1 s clip plus 0.05 s of the fourth.
    EXPECT_NEAR(s.Time(), 0.05f, 0.001f);
    EXPECT_GT(Rms(std::span(out).last(4800)), 0.3f);
    s.SetLoop(false);
    // About 0.05 s of the current pass is left, so 0.2 s is enough to reach the end.
    Render(mixer, 0.2f);
    EXPECT_FALSE(s.IsPlaying()) << "turning loop off lets the clip run out";
}

TEST(AudioSource, OneShotsOverlapAndStopEndsThemAll) {
    Mixer mixer;
    AudioSource s(mixer);
    const auto clip = Constant(0.2f, 1.f);
    s.PlayOneShot(clip);
    s.PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(s.IsPlaying());
    Render(mixer, 0.05f);
    std::vector<float> recent(64);
    s.GetOutputData(recent);
    // 0.2 at full volume plus 0.2 at half volume gives 0.3.
    EXPECT_NEAR(recent.back(), 0.3f, 1e-5f) << "both one-shots sound together";
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    // Discarded, so the peak is taken only from sound well after Stop. The clips last 1 s and just
    // 0.3 s is rendered in all, so silence cannot come from them running out.
    Render(mixer, 0.2f);
    EXPECT_LT(Peak(Render(mixer, 0.05f)), 1e-4f);
}

TEST(AudioSource, PlayRestartsTheMainVoice) {
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Sine(300.f, 1.f));
    s.Play();
    Render(mixer, 0.3f);
    s.Play();
    Render(mixer, 0.1f);
    // Time counts from the second Play: 0.1 s, not 0.4 s. The single voice counted next shows that
    // the first one was replaced, not layered.
    EXPECT_NEAR(s.Time(), 0.1f, 0.001f);
    EXPECT_EQ(mixer.PlayingVoiceCount(), 1);
}

TEST(AudioSource, PauseHoldsThePlace) {
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Sine(300.f, 1.f));
    s.Play();
    Render(mixer, 0.2f);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    Render(mixer, 0.3f);
    // The 0.3 s rendered while paused must not count, and after UnPause the time goes on from 0.2
    // s.
    EXPECT_NEAR(s.Time(), 0.2f, 0.001f);
    EXPECT_LT(Peak(Render(mixer, 0.1f)), 1e-4f);
    s.UnPause();
    Render(mixer, 0.1f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.3f, 0.001f);
}

TEST(AudioSource, SetTimeBeforePlayStartsPartWay) {
    // The level tells which half is playing: 0.25 for the first 0.5 s, 0.75 after it.
    std::vector<float> two(48000, 0.25f);
    std::fill(two.begin() + 24000, two.end(), 0.75f);
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(MakeClip("steps", 1, 48000, two));
    s.SetTime(0.5f);
    s.Play();
    Render(mixer, 0.1f);
    std::vector<float> recent(32);
    s.GetOutputData(recent);
    EXPECT_FLOAT_EQ(recent.front(), 0.75f);
    EXPECT_NEAR(s.Time(), 0.6f, 0.001f);
}

TEST(AudioSource, OutputDataIsTheRecentSamplesOldestFirst) {
    Mixer mixer;
    AudioSource s(mixer);
    const auto clip = Sine(700.f, 1.f);
    s.SetClip(clip);
    s.SetVolume(0.5f);
    s.SetOutputGroup(mixer.FindGroup("SFX"));
    s.Play();
    mixer.SetFloat("SFXVolume", -80.f);  // what the source plays, not what the mix lets through
    Render(mixer, 0.1f);                 // 4800 frames
    // The last 1024 of 4800 frames, so index 0 matches clip frame 3776. The source's volume of 0.5
    // is included, the closed SFX fader is not.
    std::vector<float> recent(1024);
    s.GetOutputData(recent);
    for (size_t i = 0; i < recent.size(); ++i)
        ASSERT_NEAR(recent[i], 0.5f * clip->Samples()[4800 - 1024 + i], 1e-5f) << "sample " << i;

    // Prefilled with 1, so the zero at index 99, the last place older than the kept history, has
    // to be written by the call.
    std::vector<float> more(Mixer::kTapFrames + 100, 1.f);
    s.GetOutputData(more);
    EXPECT_EQ(more[99], 0.f) << "beyond what is kept reads as silence";
    EXPECT_NEAR(more.back(), recent.back(), 1e-6f);

    s.Stop();
    // The history must move on with nothing playing: 4800 silent frames push out the 1024 read
    // here.
    Render(mixer, 0.1f);
    s.GetOutputData(recent);
    EXPECT_EQ(Peak(recent), 0.f);
}

TEST(AudioSource, VolumeAndMuteApplyWhilePlaying) {
    Mixer mixer;
    AudioSource s(mixer);
    s.SetClip(Constant(0.8f, 1.f));
    s.Play();
    Render(mixer, 0.05f);
    s.SetVolume(0.25f);
    // Each change gets 0.05 s of rendering before the last sample is read. The level expected here
    // is 0.8 * 0.25 = 0.2.
    Render(mixer, 0.05f);
    std::vector<float> recent(16);
    s.GetOutputData(recent);
    EXPECT_NEAR(recent.back(), 0.2f, 1e-5f);
    s.SetMute(true);
    Render(mixer, 0.05f);
    s.GetOutputData(recent);
    EXPECT_EQ(recent.back(), 0.f);
    EXPECT_TRUE(s.IsPlaying()) << "muted sources keep their place";
}

TEST(AudioSource, MovingKeepsTheVoiceAndDestroyingStopsIt) {
    Mixer mixer;
    auto a = std::make_unique<AudioSource>(mixer);
    a->SetClip(Sine(300.f, 1.f));
    a->Play();
    AudioSource b(std::move(*a));
    // Destroying the moved-from source must not stop the voice that b now owns.
    a.reset();
    EXPECT_TRUE(b.IsPlaying());
    {
        AudioSource gone(std::move(b));
        Render(mixer, 0.05f);
        EXPECT_TRUE(gone.IsPlaying());
    }
    Render(mixer, 0.05f);
    EXPECT_EQ(mixer.PlayingVoiceCount(), 0);
    // Reads b after it was moved from: a source without a voice must still answer, and answer
    // false.
    EXPECT_FALSE(b.IsPlaying());
}

}  // namespace
