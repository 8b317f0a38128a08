/*
 * Gives AI tests a simulated online world, a temporary data folder and the bytes of a real voice
 * file. SetUp prepares the base world first, then the folder, settings and voice server state, and
 * TearDown resets the server before the world and the folder go.
 */
#pragma once
// The online test world plus a data folder of its own and the built voice file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/DataFolder.h"
#include "game/ai/PiperServer.h"
#include "tests/game/online/OnlineFixture.h"

namespace aitest {

inline const std::string kModelUrl = onlinetest::kHost + "/PofoAiModels/POFO.quvo";
inline const std::string kChatUrl = onlinetest::kHost + "/PofoAi";

inline std::string VoiceBytes() {
    std::ifstream in(POFO_VOICE_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AiTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // mkdtemp replaces the X's in place and creates the folder, so the string must be writable
        // and names the real folder only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "pofo-ai-test-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        engine::DataFolder::SetPath(folder);
        pofo::OnlineSettings settings;
        settings.chatIdentification = "1";
        pofo::OnlineSettings::SetCurrent(settings);
        pofo::PiperServer::ResetForLaunch();
        voice = VoiceBytes();
        ASSERT_FALSE(voice.empty());
    }
    void TearDown() override {
        pofo::PiperServer::ResetForLaunch();
        OnlineTest::TearDown();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Frames until `done` holds or about `seconds` of simulated time pass.
    template <class F>
    static bool FramesUntil(F done, double seconds = 10) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }

    std::filesystem::path folder;
    std::string voice;
};

}  // namespace aitest
