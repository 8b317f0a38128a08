#pragma once
// What the minigame scenarios share: the fixed clock, the script that opens a game from the
// house, and reading the console's answers back.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace minigamescript {

inline const char* kClock = "--clock 2025-06-15T10:00:00";

// The fixed clock, and no server.
inline std::string OfflineClock() { return std::string(kClock) + " " + OfflineArgs(); }

// From the house to minigame `id`'s start menu; `scene`, when given, must be the one open.
inline std::string OpenMinigame(int id, const std::string& scene = "") {
    return "advance 4\nconsole need energy 1\nconsole minigame start " + std::to_string(id) + "\nadvance 0.5\n" +
           (scene.empty() ? "" : "expect scene == " + scene + "\n");
}

inline const std::string kTapPlay = "tap MinigameCanvas/StartMenu/Card/Play\n";

// Into play, the power-up offer left to run out.
inline std::string EnterAndPlay(int id) { return OpenMinigame(id) + kTapPlay + "advance 5.5\n"; }

// The last value of NAME=NUMBER in the text (NAME a whole word), or -1.
inline double Field(const std::string& text, const std::string& name) {
    const std::regex re("(?:^|[^A-Za-z0-9_])" + name + "=(-?[0-9.]+)");
    double last = -1;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        last = std::stod((*it)[1]);
    return last;
}

// Each place `prefix` stands in the text, to the end of its line, a line each.
inline std::string Lines(const std::string& text, const std::string& prefix) {
    std::string out;
    size_t at = 0;
    while ((at = text.find(prefix, at)) != std::string::npos) {
        const size_t end = text.find('\n', at);
        out += text.substr(at, end - at) + "\n";
        at = end;
    }
    return out;
}

// The numbers printed alone on a line (the `money` answers), in order.
inline std::vector<int> Amounts(const std::string& out) {
    std::vector<int> found;
    const std::regex number("-?[0-9]+");
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, number)) found.push_back(std::stoi(line));
    return found;
}

}  // namespace minigamescript
