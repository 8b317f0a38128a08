#pragma once
// The platform log: normal, warning and error lines. Lines go to every sink; the default sink
// writes to stderr. Tests add a capturing sink to check what a feature logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Returns an id for RemoveSink. Sinks run on the thread that logs.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the stderr sink off (quiet benchmarks) or on.
    static void SetStderr(bool on);
};

// Captures lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    std::string All() const;  // every captured line, one per line
    int Count(LogLevel level) const;

private:
    struct Line { LogLevel level; std::string text; };
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine
