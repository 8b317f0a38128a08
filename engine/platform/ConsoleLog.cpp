/*
 * Collects text from two directions into one bounded list of lines. The log sink puts lines into a
 * mutex-guarded queue, and the main-thread methods call Drain to move them over before they read
 * or change the list.
 */
#include "engine/platform/ConsoleLog.h"

namespace engine {

// A capacity of zero becomes one.
ConsoleLog::ConsoleLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {
    sink_ = Log::AddSink([this](LogLevel level, std::string_view line) {
        Kind kind = level == LogLevel::Error ? Kind::Error : level == LogLevel::Warning ? Kind::Warning : Kind::Info;
        std::lock_guard lock(mutex_);
        // Copied, since the view may not outlive the sink call.
        incoming_.push_back({kind, std::string(line)});
    });
}

// The sink captures this, so it must be unregistered before the members go.
ConsoleLog::~ConsoleLog() { Log::RemoveSink(sink_); }

void ConsoleLog::Drain() {
    std::vector<Line> pending;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short; splitting into lines happens after it is released.
        pending.swap(incoming_);
    }
    for (auto& l : pending) Append(l.kind, l.text);
}

// "a\nb\n" adds two lines, while an empty text adds one empty line.
void ConsoleLog::Append(Kind kind, std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        bool last = end == std::string_view::npos;
        std::string_view piece = text.substr(start, last ? std::string_view::npos : end - start);
        // A trailing line break adds no empty line.
        if (!(last && piece.empty() && start > 0)) lines_.push_back({kind, std::string(piece)});
        if (last) break;
        start = end + 1;
    }
    while (lines_.size() > capacity_) lines_.pop_front();
    ++version_;
}

void ConsoleLog::Add(Kind kind, std::string_view text) {
    Drain();
    Append(kind, text);
}

void ConsoleLog::Clear() {
    // Takes in waiting lines first, or they would reappear after the clearing.
    Drain();
    lines_.clear();
    ++version_;
}

const std::deque<ConsoleLog::Line>& ConsoleLog::lines() {
    Drain();
    return lines_;
}

std::uint64_t ConsoleLog::version() {
    Drain();
    return version_;
}

}  // namespace engine
