// The chat with AI Pofo end to end: the headless game against a real pofo-server on
// 127.0.0.1. The voice is downloaded on the first start, found locally on the next (even with
// the back end down), replaced when the cache is cut short; "hola" is answered aloud through
// the voice group of Pofo's state, and the name said earlier is remembered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "LocalServer.h"

namespace {

namespace fs = std::filesystem;

// "VoiceNormal=-12.7 dBFS" -> -12.7
double Level(const std::string& line) {
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? 0 : std::atof(line.c_str() + eq + 1);
}

// Turns the chat on, sends `message` by the panel, and reports the bubble, the voice group's
// level while Pofo speaks, and the history once it has finished.
std::string ChatScript(const std::string& message, const std::string& group = "VoiceNormal") {
    return "tap Canvas/AiChat/ChatPanel/Field\n"
           "type Canvas/AiChat/ChatPanel/Field \"" + message + "\"\n"
           "frames 2\n"
           "tap Canvas/AiChat/ChatPanel/Send\n"
           "frames 2\n"
           "settle 10\n"
           "hold 0.5\n"
           "chat-settle 10\n"
           "frames 5\n"
           "advance 0.3\n"
           "console chat bubble\n"
           "console audio level " + group + "\n"
           "console pet\n"
           "advance 8\n"
           "hold 0.5\n"
           "chat-settle 10\n"
           "frames 3\n"
           "advance 8\n"
           "console chat\n";
}

// The voice is parsed on a thread of its own, in real time: give it some before asking.
const char* kStart =
    "frames 2\n"
    "settle 10\n"
    "hold 0.3\n"
    "advance 4\n"
    "hold 0.5\n"
    "frames 3\n"
    "console voice\n";

TEST(AiScenario, DownloadsTheVoiceOnceAndAnswersAloud) {
    const std::string dir = TempDir("ai");
    const std::string serverDir = TempDir("ai-server");
    LocalServer server;
    ASSERT_TRUE(server.Start(serverDir));

    // A fresh data folder first asks for the pet's name.
    const std::string naming = "type Canvas/NameAsk/Panel/Card/Field Pofo\nframes 1\ntap Canvas/NameAsk/Panel/Card/OkButton\n";
    auto first = RunPofo(dir, std::string(kStart) + naming + "tap Canvas/AiChat/Switch\nframes 2\n" + ChatScript("hola"),
                         server.SetArgs());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Requesting voice model"), std::string::npos);
    EXPECT_NE(first.err.find("Voice model downloaded successfully"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("Model loaded"), std::string::npos);
    auto out = Lines(first.out);
    ASSERT_EQ(out.size(), 5u) << first.out;
    EXPECT_EQ(out[0], "voice=ready progress=100% rate=22050 requests=0");
    EXPECT_NE(out[1].find("Hola"), std::string::npos) << out[1];    // the reply's first sentence
    EXPECT_GT(Level(out[2]), -30.0) << out[2];                        // clearly audible
    EXPECT_NE(out[3].find("mouth=talking"), std::string::npos) << out[3];  // the pet's lip-sync
    EXPECT_EQ(out[4].rfind("Usuario: hola | Pofo: ", 0), 0u) << out[4];
    EXPECT_NE(out[4].find(out[1]), std::string::npos);
    const std::uintmax_t size = fs::file_size(dir + "/POFO.quvo");
    EXPECT_GT(size, 1000u);

    // The name given earlier in the conversation is remembered; the evil Pofo speaks through
    // the evil group.
    // The second launch shows the news and the day's roulette first, over the chat switch.
    auto second = RunPofo(dir, std::string(kStart) + "console pref set-int CurrentPofoState 1\n"
                               "tap Canvas/News/Card/OkButton\nframes 2\ntap Canvas/Roulette/Panel/Card/Close\nframes 2\n"
                               "tap Canvas/AiChat/Switch\nframes 2\n" + ChatScript("me llamo Ana", "VoiceEvil") +
                               ChatScript("¿cómo me llamo?", "VoiceEvil"),
                          server.SetArgs());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("Voice model found locally"), std::string::npos);
    EXPECT_EQ(second.err.find("Voice model downloaded"), std::string::npos);
    out = Lines(second.out);
    ASSERT_EQ(out.size(), 9u) << second.out;
    EXPECT_GT(Level(out[2]), -30.0) << out[2];
    EXPECT_NE(out[5].find("Ana"), std::string::npos) << out[5];
    EXPECT_GT(Level(out[6]), -30.0) << out[6];
    const std::size_t asked = out[8].find("Usuario: ¿cómo me llamo? | Pofo: ");
    ASSERT_NE(asked, std::string::npos) << out[8];
    EXPECT_NE(out[8].find("Ana", asked + 30), std::string::npos) << out[8];
    EXPECT_EQ(server.Stop(), 0);

    // Back end down: the cached voice still loads with no request, and the chat says it is offline.
    auto offline = RunPofo(dir, std::string(kStart) + "tap Canvas/Roulette/Panel/Card/Close\nframes 2\n"
                                    "tap Canvas/AiChat/Switch\nframes 2\n" + ChatScript("hola") +
                                    "console voice\n");
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    out = Lines(offline.out);
    ASSERT_EQ(out.size(), 6u) << offline.out;
    EXPECT_EQ(out[0], "voice=ready progress=100% rate=22050 requests=0");
    EXPECT_NE(out[1].find("internet"), std::string::npos) << out[1];
    EXPECT_EQ(out[4], "(empty)");
    EXPECT_EQ(out[5], "voice=ready progress=100% rate=22050 requests=0");  // no chat request went out

    // A cache cut short is replaced by a fresh download.
    fs::resize_file(dir + "/POFO.quvo", size / 3);
    LocalServer again;
    ASSERT_TRUE(again.Start(serverDir));
    auto repaired = RunPofo(dir, kStart, again.SetArgs());
    ASSERT_EQ(repaired.exitCode, 0) << repaired.err;
    EXPECT_NE(repaired.err.find("Cached voice model is unusable"), std::string::npos) << repaired.err;
    EXPECT_NE(repaired.err.find("Voice model downloaded successfully"), std::string::npos);
    EXPECT_EQ(repaired.out, "voice=ready progress=100% rate=22050 requests=0\n");
    EXPECT_EQ(fs::file_size(dir + "/POFO.quvo"), size);
    EXPECT_EQ(again.Stop(), 0);
}

}  // namespace
