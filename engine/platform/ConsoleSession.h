#pragma once
// What the debug console does with a typed line, apart from drawing it: runs it through the
// console command registry (or a given runner), writes the line and its answer to the log
// and keeps a history to walk with the arrow keys. "help" lists the commands and "clear"
// empties the log unless commands of those names exist.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/Console.h"

namespace engine {

class ConsoleLog;

class ConsoleSession {
public:
    using Runner = std::function<Console::Result(std::string_view line)>;

    explicit ConsoleSession(ConsoleLog& log, Runner runner = {});

    void Submit(std::string_view line);
    void SetRunner(Runner runner);

    // History, newest last; walking past either end stays there.
    const std::vector<std::string>& history() const { return history_; }
    std::string Older();
    std::string Newer();

private:
    ConsoleLog& log_;
    Runner runner_;
    std::vector<std::string> history_;
    std::size_t cursor_ = 0;  // == history_.size(): the fresh line
};

}  // namespace engine
