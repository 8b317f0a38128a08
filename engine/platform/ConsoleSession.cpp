/*
 * Takes a typed line through trimming, history, echo and execution, in that order, so even a
 * failing command can be recalled. The built-in words are tried before the runner and give way to
 * registered commands.
 */
#include "engine/platform/ConsoleSession.h"

#include "engine/platform/ConsoleLog.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

}  // namespace

ConsoleSession::ConsoleSession(ConsoleLog& log, Runner runner) : log_(log) { SetRunner(std::move(runner)); }

void ConsoleSession::SetRunner(Runner runner) {
    // An empty runner means the command registry, so runner_ can be called without a check.
    runner_ = runner ? std::move(runner) : Runner([](std::string_view line) { return Console::Run(line); });
}

void ConsoleSession::Submit(std::string_view raw) {
    std::string_view line = Trim(raw);
    if (line.empty()) return;
    // A line equal to the one before is stored once.
    if (history_.empty() || history_.back() != line) history_.emplace_back(line);
    // Back to the fresh line, so the next Older returns what was just submitted.
    cursor_ = history_.size();
    log_.Add(ConsoleLog::Kind::Command, "> " + std::string(line));
    if (line == "clear" && !Console::Has("clear")) {
        // Also removes the echo added just above.
        log_.Clear();
        return;
    }
    if (line == "help" && !Console::Has("help")) {
        for (auto& h : Console::Help()) log_.Add(ConsoleLog::Kind::Output, h);
        return;
    }
    Console::Result r = runner_(line);
    if (!r.output.empty()) log_.Add(r.ok ? ConsoleLog::Kind::Output : ConsoleLog::Kind::Error, r.output);
}

std::string ConsoleSession::Older() {
    if (history_.empty()) return "";
    // At the oldest entry the cursor stays at 0 and that entry is returned again.
    if (cursor_ > 0) --cursor_;
    return history_[cursor_];
}

std::string ConsoleSession::Newer() {
    if (cursor_ < history_.size()) ++cursor_;
    // One past the newest entry stands for the fresh line, returned as empty text.
    return cursor_ < history_.size() ? history_[cursor_] : "";
}

}  // namespace engine
