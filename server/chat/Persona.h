#pragma once
// Pofo's own Spanish persona: intents matched on normalized words, a few replies each chosen
// deterministically from the message, the player's name remembered from the history, Pofo's
// facts, feelings and jokes, the date and time, and a friendly fallback. Child-safe and instant.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace pofo_server {

class Persona {
public:
    // `history` is the game's, oldest first; its last line is the player's message.
    static std::string Reply(const std::vector<std::string>& history, std::time_t now);

    // Lower case, accents and ñ folded, punctuation to spaces, single spaces.
    static std::string Normalize(const std::string& text);
    // The name the player last gave ("me llamo Ana", "mi nombre es Ana", "soy Ana").
    static std::optional<std::string> PlayerName(const std::vector<std::string>& history);
    // True when the text touches a topic Pofo steers away from.
    static bool Unsafe(const std::string& normalized);
};

}  // namespace pofo_server
