/*
 * Reads script text line by line and turns each line into a call on the ScriptHost, the Console or
 * a registered extra command. Failures travel as exceptions: RunLine throws, and Run catches the
 * first one, reports source name and line number and returns 1. The table of extra commands and
 * the text of the current line are shared by the whole process and carry no lock, so registering
 * and running belong on one thread.
 */
#include "engine/automation/Script.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <thread>

#include "engine/automation/Console.h"

namespace engine {
namespace {

struct Extra {
    std::string usage;
    Script::Command command;
};

// The table is built on first use, so commands can be registered from static initialisers in other
// source files whatever order those run in.
std::map<std::string, Extra>& Extras() {
    static std::map<std::string, Extra> extras;
    return extras;
}

// Stays set after the line has finished. During Run it holds the text with any comment already cut
// off.
std::string g_currentLine;

// Text made only of blanks gives an empty string. The second search returns the last kept
// character, hence the + 1 in the length.
std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// `i` indexes the full argument list, where 0 is the command name. NaN needs the isfinite test,
// because a comparison with 0 alone would let it through.
double ParseSeconds(const Script::Args& args, size_t i, const char* usage) {
    if (args.size() <= i) throw ConsoleError(std::string("missing seconds (usage: ") + usage + ")");
    double v = ParseFloatArg(args[i]);
    if (!std::isfinite(v) || v < 0) throw ConsoleError("seconds must be a number >= 0");
    return v;
}

void RequireRunning(ScriptHost& host, const std::string& cmd) {
    if (!host.running()) throw ConsoleError("'" + cmd + "' needs a running game (use restart)");
}

// Turns a failed console result into an exception whose message is the console's own output, so a
// script line fails in the same way as any bad argument.
std::string RunConsole(ScriptHost& host, const std::string& commandLine) {
    RequireRunning(host, "console");
    Console::Result r = Console::Run(commandLine);
    if (!r.ok) throw ConsoleError(r.output);
    return r.output;
}

}  // namespace

void Script::RegisterCommand(std::string name, std::string usage, Command command) {
    // Registering a name again replaces the earlier entry. RunLine tests the built-in names first,
    // so an extra command that reuses one of them is not reached.
    Extras()[std::move(name)] = {std::move(usage), std::move(command)};
}

const std::string& Script::CurrentLine() { return g_currentLine; }

void Script::RunLine(ScriptHost& host, const std::string& rawLine, std::ostream& out) {
    // Set before any parsing, so a command handler can read the spacing that splitting into words
    // loses.
    g_currentLine = rawLine;
    std::string line = Trim(rawLine);
    Args args = Console::Split(line);
    // A line without words counts as success, which is how blank and comment-only lines pass.
    if (args.empty()) return;
    const std::string& cmd = args[0];
    // Joins the words with one blank each, so the original spacing between them is not kept.
    auto rest = [&](size_t from) {
        std::string s;
        for (size_t i = from; i < args.size(); ++i) s += (i > from ? " " : "") + args[i];
        return s;
    };

    if (cmd == "advance") {
        RequireRunning(host, cmd);
        // Seconds become frames at 60 per second, rounded to the nearest: 0.5 gives 30 frames,
        // 0.01 gives 0.6 and so 1 frame.
        host.RunFrames(int(std::llround(ParseSeconds(args, 1, "advance SECONDS") * 60.0)));
    } else if (cmd == "frames") {
        RequireRunning(host, cmd);
        if (args.size() < 2) throw ConsoleError("usage: frames N");
        int n = ParseIntArg(args[1]);
        if (n < 0) throw ConsoleError("frames must be >= 0");
        host.RunFrames(n);
    } else if (cmd == "realtime") {
        RequireRunning(host, cmd);
        host.RunRealtime(ParseSeconds(args, 1, "realtime SECONDS"));
    } else if (cmd == "clock") {
        // Neither clock command needs a running game, so a script can set the time before a
        // restart.
        if (args.size() != 2) throw ConsoleError("usage: clock YYYY-MM-DDTHH:MM:SS");
        auto t = DateTime::Parse(args[1]);
        if (!t) throw ConsoleError("'" + args[1] + "' is not a date-time (YYYY-MM-DDTHH:MM:SS)");
        host.SetClock(*t);
    } else if (cmd == "clock+") {
        if (args.size() != 2) throw ConsoleError("usage: clock+ SECONDS");
        // Parsed without ParseSeconds because negative values are allowed here: they move the
        // clock back.
        double s = ParseFloatArg(args[1]);
        if (!std::isfinite(s)) throw ConsoleError("seconds must be finite");
        host.AddClock(s);
    } else if (cmd == "pause" || cmd == "resume") {
        RequireRunning(host, cmd);
        host.Pause(cmd == "pause");
    } else if (cmd == "focus") {
        RequireRunning(host, cmd);
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) throw ConsoleError("usage: focus on|off");
        host.Focus(args[1] == "on");
    } else if (cmd == "quit") {
        RequireRunning(host, cmd);
        host.Quit();
    } else if (cmd == "kill") {
        RequireRunning(host, cmd);
        host.Kill();
    } else if (cmd == "restart") {
        // Has no running check, since this is the way back after quit or kill.
        host.Restart();
    } else if (cmd == "hold") {
        double s = ParseSeconds(args, 1, "hold SECONDS");
        // Flushed first so that whoever reads the output sees it before the wait. The sleep blocks
        // this thread in real time and runs no frames itself.
        out.flush();
        std::this_thread::sleep_for(std::chrono::duration<double>(s));
    } else if (cmd == "console") {
        if (args.size() < 2) throw ConsoleError("usage: console COMMAND...");
        std::string output = RunConsole(host, rest(1));
        if (!output.empty()) out << output << "\n";
        out.flush();
    } else if (cmd == "expect") {
        // Works on the trimmed line rather than on the words, so blanks inside the wanted text
        // count. The first "==" splits: "expect get x == a == b" runs "get x" and wants "a == b".
        size_t eq = line.find("==");
        if (eq == std::string::npos) throw ConsoleError("usage: expect CONSOLE-COMMAND == TEXT");
        std::string command = Trim(line.substr(6, eq - 6));
        std::string want = Trim(line.substr(eq + 2));
        // Both sides are trimmed, so a trailing newline in the console output does not matter.
        std::string got = Trim(RunConsole(host, command));
        if (got != want) throw ConsoleError("expected '" + want + "' from '" + command + "' but got '" + got + "'");
    } else if (auto it = Extras().find(cmd); it != Extras().end()) {
        RequireRunning(host, cmd);
        // The command name is dropped, so a handler finds its first argument at index 0, not at 1
        // as in this function.
        Args tail(args.begin() + 1, args.end());
        it->second.command(host, tail, out);
        out.flush();
    } else {
        throw ConsoleError("unknown command '" + cmd + "'");
    }
}

int Script::Run(ScriptHost& host, std::istream& in, const std::string& sourceName, std::ostream& out,
                std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the reported number matches the one in the source
        // text.
        ++number;
        size_t hash = line.find('#');
        // '#' begins a comment only at the start of a line or after a blank, so that colour
        // codes such as "#FF0000" in expected texts survive.
        while (hash != std::string::npos && hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
            hash = line.find('#', hash + 1);
        // In "a=#12 # note" the loop passes over the first '#', which follows '=', and the cut is
        // made at the second.
        if (hash != std::string::npos) line = line.substr(0, hash);
        try {
            RunLine(host, line, out);
        } catch (const std::exception& e) {
            // Flushed before the message is written, so that output of earlier lines comes first
            // when both streams end up in one place.
            out.flush();
            err << sourceName << ":" << number << ": " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
