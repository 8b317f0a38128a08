// WAV files: what is written reads back, and broken files are reported with their path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "AudioTestUtil.h"
#include "engine/audio/Wav.h"

using namespace audiotest;

namespace {

// The process id keeps test programs running at the same time from sharing a file. Within one
// process the name must differ, and the caller removes the file.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("pofo_wav_" + std::to_string(::getpid()) + "_" + name)).string();
}

TEST(Wav, StereoRoundTripKeepsRateAndSamples) {
    std::vector<float> s;
    for (int i = 0; i < 2000; ++i) {
        // Samples are interleaved: a sine on the left, a value that alternates on the right, so
        // swapped or merged channels would show up.
        s.push_back(std::sin(static_cast<float>(i) * 0.05f) * 0.9f);
        s.push_back(i % 2 ? -1.5f : 0.25f);  // beyond full scale clamps
    }
    const auto clip = MakeClip("x", 2, 22050, s);
    const std::string path = TempPath("rt.wav");
    ASSERT_TRUE(WriteWav(path, *clip));
    std::string error;
    const auto back = ReadWav(path, "back", &error);
    // Removed before the assertions, since a failing ASSERT leaves the function at once and would
    // leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Name(), "back");
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->SampleRate(), 22050);
    ASSERT_EQ(back->Frames(), 2000);
    // What comes back is compared with the clamped input, so -1.5 has to read as -1. The margin of
    // 1/16000 leaves room for rounding to 16-bit steps of about 1/32768.
    for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(back->Samples()[i], std::clamp(s[i], -1.f, 1.f), 1.f / 16000.f) << i;
}

TEST(Wav, BrokenFilesAreReportedWithTheirPath) {
    const std::string path = TempPath("bad.wav");
    // The second entry needs its explicit length of 24, because the text contains zero bytes and
    // would otherwise end after "RIFF". It has a valid header and a 4-byte data chunk, but no fmt
    // chunk before it.
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"hello world, not audio", "not a RIFF/WAVE file"},
        {std::string("RIFF\0\0\0\0WAVEdata\4\0\0\0abcd", 24), "missing fmt chunk"},
    };
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // ReadWav opens it. Opening also empties the file left by the previous case.
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(ReadWav(path, "x", &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // With the file gone, the same path now serves the case of a file that does not exist.
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(ReadWav(path, "x", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
