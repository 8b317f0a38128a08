/*
 * Checks a bounded list of log lines and a session on top of it that runs typed commands, writing
 * each command and its answer into that list. The log's stderr switch and the command registry are
 * shared by the whole process, so the tests turn stderr on again and the session test unregisters
 * its commands.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/automation/Console.h"
#include "engine/core/Log.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/platform/ConsoleSession.h"

using namespace engine;

namespace {

using Kind = ConsoleLog::Kind;

std::vector<std::pair<Kind, std::string>> Lines(ConsoleLog& log) {
    std::vector<std::pair<Kind, std::string>> out;
    for (auto& l : log.lines()) out.emplace_back(l.kind, l.text);
    return out;
}

TEST(ConsoleLogTest, CollectsLogLinesFromAnyThreadAndKeepsTheNewest) {
    Log::SetStderr(false);
    // Room for three lines, but four arrive, because the error splits at its inner line break;
    // "uno" is dropped. The final line break adds no empty line.
    ConsoleLog log(3);
    Log::Info("uno");
    // Joining at once fixes the order: the warning is in before the error is logged.
    std::thread([] { Log::Warning("dos, desde otro hilo"); }).join();
    Log::Error("tres\ncuatro\n");
    EXPECT_EQ(Lines(log), (std::vector<std::pair<Kind, std::string>>{
                              {Kind::Warning, "dos, desde otro hilo"}, {Kind::Error, "tres"}, {Kind::Error, "cuatro"}}));
    Log::SetStderr(true);
}

TEST(ConsoleLogTest, StopsListeningWhenGone) {
    auto log = std::make_unique<ConsoleLog>();
    log.reset();
    Log::SetStderr(false);
    Log::Info("nobody hears this");  // would crash if the sink outlived the log
    Log::SetStderr(true);
}

TEST(ConsoleSessionTest, RunsCommandsAndKeepsHistory) {
    Console::Register("echo", "TEXT...", [](const Console::Args& a) {
        std::string s;
        for (auto& w : a) s += (s.empty() ? "" : " ") + w;
        return s;
    });
    Console::Register("fail", "", [](const Console::Args&) -> std::string { throw ConsoleError("no way"); });
    Log::SetStderr(false);
    ConsoleLog log;
    ConsoleSession session(log);
    session.Submit("  echo hola mundo ");
    session.Submit("fail");
    session.Submit("nope");
    session.Submit("");
    auto lines = Lines(log);
    // Three commands give two lines each, the command and then its answer, and the empty line
    // gives none. Answers are therefore at the odd indices.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (std::pair<Kind, std::string>{Kind::Command, "> echo hola mundo"}));
    EXPECT_EQ(lines[1], (std::pair<Kind, std::string>{Kind::Output, "hola mundo"}));
    EXPECT_EQ(lines[3].first, Kind::Error);
    EXPECT_NE(lines[3].second.find("no way"), std::string::npos);
    EXPECT_EQ(lines[5].first, Kind::Error);
    EXPECT_NE(lines[5].second.find("unknown console command 'nope'"), std::string::npos);

    EXPECT_EQ(session.Older(), "nope");
    EXPECT_EQ(session.Older(), "fail");
    EXPECT_EQ(session.Older(), "echo hola mundo");
    // At the oldest entry Older stays put, while Newer past the latest entry gives back an empty
    // line.
    EXPECT_EQ(session.Older(), "echo hola mundo");
    EXPECT_EQ(session.Newer(), "fail");
    EXPECT_EQ(session.Newer(), "nope");
    EXPECT_EQ(session.Newer(), "");

    session.Submit("help");
    bool listed = false;
    for (auto& l : log.lines()) listed = listed || l.text == "echo TEXT...";
    EXPECT_TRUE(listed);
    session.Submit("clear");
    EXPECT_TRUE(log.lines().empty());

    // A given runner replaces the registry.
    session.SetRunner([](std::string_view line) { return Console::Result{true, "ran " + std::string(line)}; });
    // This name is not registered, so the answer can only come from the runner.
    session.Submit("anything");
    EXPECT_EQ(log.lines().back().text, "ran anything");
    Console::Unregister("echo");
    Console::Unregister("fail");
    Log::SetStderr(true);
}

}  // namespace
