#pragma once
// Optional: asks a locally hosted language model (chat-completions JSON) for Pofo's reply.
// Any failure (unreachable, slow, malformed, empty or unsafe answer) returns nothing, and the
// persona answers instead.
#include <optional>
#include <string>
#include <vector>

namespace pofo_server {

struct LlmSettings {
    std::string url;  // http://host:port/path
    std::string model = "local";
    double timeoutSeconds = 8;
};

class LlmBridge {
public:
    static std::optional<std::string> Reply(const LlmSettings& settings, const std::vector<std::string>& history);
    // Plain sentences only: markup, emoji and control characters removed, at most three
    // sentences and 300 bytes; nothing when the result is empty or unsafe.
    static std::optional<std::string> Sanitize(const std::string& text);
    static const char* PersonaPrompt();
};

}  // namespace pofo_server
