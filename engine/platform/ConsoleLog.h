#pragma once
// The lines the debug console shows: every log line while it lives (through a log sink),
// plus the commands typed and their answers. Keeps the newest `capacity` lines. Log lines
// may come from any thread; they wait in a locked queue until the main thread reads.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class ConsoleLog {
public:
    enum class Kind { Info, Warning, Error, Command, Output };
    struct Line {
        Kind kind;
        std::string text;
    };

    explicit ConsoleLog(std::size_t capacity = 2000);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // Main thread. Multi-line text becomes several lines.
    void Add(Kind kind, std::string_view text);
    void Clear();
    const std::deque<Line>& lines();
    // Counts additions, so a view knows when to scroll to the bottom.
    std::uint64_t version();

private:
    void Drain();
    void Append(Kind kind, std::string_view text);

    std::deque<Line> lines_;
    std::size_t capacity_;
    std::uint64_t version_ = 0;
    int sink_ = 0;
    std::mutex mutex_;
    std::vector<Line> incoming_;  // from the sink, guarded by mutex_
};

}  // namespace engine
