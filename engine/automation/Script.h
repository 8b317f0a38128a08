#pragma once
// Line-oriented automation scripts for headless runs and scenario tests: one command per
// line, '#' starts a comment. Console commands print their output to `out`, one result per
// line; the first failing line stops the run with a message naming it and exit code 1.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

// What a script drives: the running app.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void RunFrames(int frames) = 0;            // fixed 1/60 s each, as fast as possible
    virtual void RunRealtime(double seconds) = 0;      // frames paced by the real clock
    virtual void SetClock(DateTime now) = 0;           // wall clock only
    virtual void AddClock(double seconds) = 0;         // wall clock only
    virtual void Pause(bool paused) = 0;
    virtual void Focus(bool focused) = 0;
    virtual void Quit() = 0;     // orderly: quit hooks run, the store is saved
    virtual void Kill() = 0;     // at once, nothing saved
    virtual void Restart() = 0;  // a new launch in the same process and data folder
    virtual bool running() const = 0;
};

class Script {
public:
    using Args = std::vector<std::string>;
    // Extra commands from other engine pieces (tap, drag, settle, screenshot ...). Throw
    // ConsoleError for bad usage.
    using Command = std::function<void(ScriptHost&, const Args&, std::ostream& out)>;
    static void RegisterCommand(std::string name, std::string usage, Command command);

    // Returns the exit code: 0 when every line ran, 1 at the first failure.
    static int Run(ScriptHost& host, std::istream& in, const std::string& sourceName, std::ostream& out,
                   std::ostream& err);
    // Runs one line; throws ConsoleError on failure (for tests and the console).
    static void RunLine(ScriptHost& host, const std::string& line, std::ostream& out);
    // The line being run, as written (for commands whose last argument keeps its blanks).
    static const std::string& CurrentLine();
};

}  // namespace engine
