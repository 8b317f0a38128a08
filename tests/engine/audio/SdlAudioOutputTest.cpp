// The SDL device output under the headless drivers: dummy runs the callback in real time,
// disk writes what the mixer rendered to a file.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioOutput.h"

using namespace engine::audio;

namespace {

// A mono sine with a peak of 0.5. Advancing 0.06 radians per sample at 48000 Hz gives about 458
// Hz.
ClipPtr Tone(float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * 48000));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    return MakeClip("tone", 1, 48000, std::move(s));
}

// Polls every 5 ms until the condition holds or time runs out. The steady clock keeps the limit
// unaffected by changes to the system time.
template <typename Pred>
bool WaitFor(Pred pred, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last check catches a condition that became true during the final sleep.
    return pred();
}

TEST(SdlAudioOutput, DummyDriverRunsTheCallbackAndPlaysSourcesOut) {
    // SDL chooses its driver when audio is initialized, so the variable must be set before Start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    SdlAudioOutput out(512);
    ASSERT_TRUE(out.Start(mixer)) << SDL_GetError();
    EXPECT_EQ(out.Name(), "dummy");
    AudioSource s(mixer);
    s.SetClip(Tone(0.1f));
    s.Play();  // game-thread calls now go through SDL's device lock
    EXPECT_TRUE(WaitFor([&] { return !s.IsPlaying(); }, 5.0)) << "the callback played the clip to its end";
    // The clip holds 0.1 * 48000 = 4800 frames, so it cannot have ended sooner.
    EXPECT_GE(out.CallbackFrames(), 4800u);
    out.Stop();
    EXPECT_FALSE(out.IsRunning());
    const uint64_t frames = mixer.RenderedFrames();  // the mixer's own lock is back
    // Compared only after Stop, because a running callback could advance one counter between the
    // two reads.
    EXPECT_EQ(frames, out.CallbackFrames());
}

TEST(SdlAudioOutput, DiskDriverWritesTheMixToAFile) {
    const std::string path = (std::filesystem::temp_directory_path() / ("pofo_disk_" + std::to_string(::getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    // No delay between writes, so the disk driver need not run in real time.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        Mixer mixer;
        AudioSource s(mixer);
        s.SetClip(Tone(2.f));
        s.SetLoop(true);
        s.Play();
        // Declared last and therefore destroyed first, so the output is gone before the source and
        // mixer it renders from.
        SdlAudioOutput out(1024);
        ASSERT_TRUE(out.Start(mixer)) << SDL_GetError();
        EXPECT_EQ(out.Name(), "disk");
        // One second of frames, exactly what is read back below.
        ASSERT_TRUE(WaitFor([&] { return out.CallbackFrames() >= 48000; }, 10.0));
        out.Stop();
    }
    // Opened after the block has ended, when the output has been stopped and destroyed.
    std::ifstream file(path, std::ios::binary);
    // 48000 stereo frames are 96000 floats, or 384000 bytes.
    std::vector<float> samples(48000 * 2);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    ASSERT_EQ(file.gcount(), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    float peak = 0;
    for (float x : samples) peak = std::max(peak, std::fabs(x));
    EXPECT_NEAR(peak, 0.5f, 0.02f) << "the tone reached the file in float stereo";
    std::filesystem::remove(path);
}

}  // namespace
