/*
 * Checks the way from a capture device to a finished voice phrase. Samples are fed to a fake
 * device, the microphone takes them in as the world runs frames, and its events tell when a voice
 * starts and ends. The fixture counts those events; a phrase that was dropped still ends, but with
 * a null pointer. The remaining tests cover permission answers and SDL capture, the latter only
 * with SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/Wav.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/CaptureDevice.h"
#include "engine/platform/Microphone.h"
#include "engine/platform/SampleRing.h"
#include "engine/platform/SdlCaptureDevice.h"
#include "VoiceSignals.h"

using namespace engine;
namespace fs = std::filesystem;
using voice_signals::Burst;

namespace {

struct Mic : ::testing::Test {
    // ended counts both kinds of end, so it equals the size of voiced plus emptyEnds.
    int started = 0, ended = 0, emptyEnds = 0;
    std::vector<float> voiced;

    void SetUp() override {
        World::Clear();
        Time::Reset();
        // The suppression test calls SetUp again for each case, so the old listeners must go
        // before new ones are added; otherwise one start would be counted several times.
        Microphone::Reset();
        Microphone::UseFakeDevice(true);
        Microphone::onVoiceStarted().AddListener([this] { ++started; });
        Microphone::onVoiceEnded().AddListener([this](const VoicePhrase* p) {
            ++ended;
            if (p)
                voiced.push_back(p->voicedSeconds);
            else
                ++emptyEnds;
        });
    }
    void TearDown() override {
        // The listeners hold this fixture's address, so they are dropped while it still exists.
        Microphone::Reset();
        World::Clear();
    }
    // Frames of the app's loop: the microphone pumps itself from it.
    static void Frames(float seconds) {
        // Time here is simulated: 0.5 s is 30 frames, run without waiting.
        for (int i = 0; i < int(seconds * 60); ++i) World::RunFrame(1.0 / 60);
    }
};

// A device that never opens, which the permission test expects to be read as a denial.
struct FailingDevice final : CaptureDevice {
    bool Open(int, SampleRing&) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    std::string Name() const override { return "broken"; }
};

TEST_F(Mic, WavFedIntoTheFakeDeviceYieldsItsPhraseAtFramePace) {
    // The process id keeps test runs at the same time from sharing the file.
    fs::path wav = fs::temp_directory_path() / ("pofo-mic-" + std::to_string(getpid()) + ".wav");
    // 44.1 kHz stereo on purpose: the feed mixes down and resamples to the capture rate.
    auto mono = voice_signals::Make(1.5f, 0.01f, {{0.4f, 0.6f}}, 44100);
    std::vector<float> stereo;
    // Each sample goes in twice, as the left and right of one interleaved stereo frame.
    for (float v : mono) stereo.insert(stereo.end(), {v, v});
    ASSERT_TRUE(audio::WriteWav(wav.string(), *audio::MakeClip("say", 2, 44100, stereo)));

    ASSERT_TRUE(Microphone::StartListening());
    EXPECT_EQ(Microphone::permission(), MicPermission::Granted);
    EXPECT_EQ(Microphone::deviceName(), "fake");
    ASSERT_TRUE(Microphone::FeedWav(wav.string()));
    // The voice starts at 0.4 s and lasts 0.6 s, so this stops 0.2 s into it. Had the whole file
    // been taken in at once, the phrase could have ended already.
    Frames(0.6f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(Microphone::talking());
    EXPECT_EQ(ended, 0);  // the phrase waits for its trailing silence
    Frames(1.5f);
    ASSERT_EQ(ended, 1);
    ASSERT_EQ(voiced.size(), 1u);
    EXPECT_NEAR(voiced[0], 0.6f, 0.04f);
    auto phrase = Microphone::TakePhrase();
    ASSERT_TRUE(phrase);
    // A phrase is handed out once; the second call finds nothing.
    EXPECT_FALSE(Microphone::TakePhrase());
    auto clip = Microphone::ToClip(*phrase, "repeat");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), Microphone::kSampleRate);
    EXPECT_GT(clip->Peak(), 0.15f);  // the burst is in it, not only noise
    fs::remove(wav);

    std::string error;
    EXPECT_FALSE(Microphone::FeedWav("/nonexistent/say.wav", &error));
    EXPECT_NE(error.find("/nonexistent/say.wav"), std::string::npos) << error;
}

TEST_F(Mic, SuppressedWhilePlayingHearsNothing) {
    // A negative suppressFor selects the other branch below, where suppression begins only once a
    // phrase is running.
    struct Case {
        const char* what;
        bool manual;
        bool byCheck;
        float suppressFor;  // seconds from the start of the feed
        int started, emptyEnds;
    } cases[] = {
        {"suppressed by hand", true, false, 10.f, 0, 0},
        {"suppressed while the check says playing", false, true, 10.f, 0, 0},
        {"suppression that starts mid-phrase drops it", false, true, -1.f, 1, 1},
        // The burst lies inside the suppressed time: flushed on resume, not heard late.
        {"audio from the suppressed time is flushed", false, true, 1.2f, 0, 0},
    };
    for (const Case& c : cases) {
        started = ended = emptyEnds = 0;
        voiced.clear();
        SetUp();  // a fresh microphone for each case
        bool playing = false;
        Microphone::SuppressWhile([&playing] { return playing; });
        ASSERT_TRUE(Microphone::StartListening());
        Microphone::FeedSamples(voice_signals::Make(3, 0.01f, {{0.3f, 0.8f}}), 48000);
        if (c.suppressFor < 0) {
            // The burst runs from 0.3 to 1.1 s, so 0.6 s is well within it.
            Frames(0.6f);  // inside the phrase now
            ASSERT_TRUE(Microphone::talking()) << c.what;
            playing = true;
            Frames(3);
        } else {
            Microphone::SetSuppressed(c.manual);
            playing = c.byCheck;
            // The minimum cuts the 10 s cases to the 3 s that were fed. With 1.2 s, the burst has
            // ended at 1.1 s before suppression lifts, so a start in the 2 s that follow could
            // only come from audio that was kept.
            Frames(std::min(c.suppressFor, 3.f));
            Microphone::SetSuppressed(false);
            playing = false;
            Frames(2);
        }
        EXPECT_EQ(started, c.started) << c.what;
        // Compared with started on purpose: every start must be matched by an end, even when the
        // phrase is dropped.
        EXPECT_EQ(ended, c.started) << c.what;
        EXPECT_EQ(emptyEnds, c.emptyEnds) << c.what;
        EXPECT_TRUE(voiced.empty()) << c.what;
        EXPECT_FALSE(Microphone::TakePhrase()) << c.what;
    }
    // Not suppressed any more: the next phrase is heard.
    Microphone::FeedSamples(voice_signals::Make(2, 0.01f, {{0.3f, 0.6f}}), 48000);
    Frames(2);
    EXPECT_EQ(voiced.size(), 1u);
}

TEST_F(Mic, PermissionFollowsTheDeviceOrTheForcedAnswer) {
    EXPECT_EQ(Microphone::permission(), MicPermission::Unknown);
    EXPECT_EQ(Microphone::RequestPermission(), MicPermission::Granted);  // the fake device opens

    Microphone::SetDevice(std::make_unique<FailingDevice>());
    EXPECT_EQ(Microphone::RequestPermission(), MicPermission::Denied);
    EXPECT_FALSE(Microphone::StartListening());
    EXPECT_FALSE(Microphone::listening());

    Microphone::SetDevice(nullptr);  // the fake device again
    // The forced answer comes before the device: the fake one would open, yet the request is
    // denied.
    Microphone::SetPermission(MicPermission::Denied);
    EXPECT_EQ(Microphone::RequestPermission(), MicPermission::Denied);
    EXPECT_FALSE(Microphone::StartListening());
    Microphone::SetPermission(MicPermission::Granted);
    ASSERT_TRUE(Microphone::StartListening());
    Microphone::FeedSamples(voice_signals::Make(1.5f, 0.01f, {{0.3f, 0.6f}}), 48000);
    Frames(0.5f);
    ASSERT_TRUE(Microphone::talking());
    // Denying while a phrase runs stops listening and still ends the phrase.
    Microphone::SetPermission(MicPermission::Denied);
    EXPECT_FALSE(Microphone::listening());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(emptyEnds, 1);
    // Unknown removes the forced answer, so the next request asks the device again.
    Microphone::SetPermission(MicPermission::Unknown);
    EXPECT_EQ(Microphone::RequestPermission(), MicPermission::Granted);
}

TEST(SdlCapture, DummyDriverDeliversSamplesIntoTheRing) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    // Declared before the device so that it is destroyed after it, since the device is given a
    // reference to the ring.
    SampleRing ring(1 << 16);
    SdlCaptureDevice device;
    ASSERT_TRUE(device.Open(Microphone::kSampleRate, ring));
    EXPECT_EQ(device.Name(), "sdl:dummy");
    // Samples arrive in real time here, not with frames, so this waits up to 100 × 10 ms = 1 s and
    // leaves as soon as there are some.
    for (int i = 0; i < 100 && ring.Available() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device.Close();
    // Closing the device leaves the samples already in the ring.
    EXPECT_GT(ring.Available(), 0u);
    EXPECT_FALSE(device.IsOpen());
}

}  // namespace
