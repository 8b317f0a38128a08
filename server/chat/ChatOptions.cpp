/*
 * Parses the chat flags, supplies their part of the help text and reads the identification value
 * from a settings JSON. ParseChatOption stores each setting in a ChatOptions as it is met, and
 * ReadIdentification serves as the source when no --chat-id was given. Both take the value as
 * decimal text through ParseU64.
 */
#include "server/chat/ChatOptions.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace pofo_server {
namespace {

// The whole text must be digits: a sign, a space or a trailing letter gives nullopt, and so does
// 18446744073709551616, one more than 64 bits hold.
std::optional<std::uint64_t> ParseU64(const std::string& text) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

// The return value says whether the flag is known, not whether its value is good. `error` is
// written only on a bad value, so the caller passes it in empty and checks it after a true return.
bool ParseChatOption(const std::string& flag, const std::string& value, ChatOptions* o, std::string* error) {
    if (flag == "--chat-id") {
        auto v = ParseU64(value);
        if (!v) *error = "--chat-id wants an unsigned 64-bit number";
        else o->identification = v;
    } else if (flag == "--voice") {
        if (value.empty()) *error = "--voice wants a file";
        o->voiceFile = value;
    } else if (flag == "--llm-url") {
        if (!value.empty() && value.rfind("http://", 0) != 0) *error = "--llm-url wants an http:// address";
        o->llmUrl = value;
    } else if (flag == "--llm-model") {
        o->llmModel = value;
    } else if (flag == "--llm-timeout") {
        double v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || end != value.data() + value.size() || v <= 0 || v > 120)
            *error = "--llm-timeout wants seconds from 0 to 120";
        else o->llmTimeoutSeconds = v;
    } else {
        return false;
    }
    return true;
}

std::string ChatUsage() {
    return "  --chat-id N     the game's identification value (default: \"chatIdentification\"\n"
           "                  of the game's content/settings.json)\n"
           "  --voice FILE    voice file served at /PofoAiModels/POFO.quvo (default: the\n"
           "                  built formant voice)\n"
           "  --llm-url URL   answer chats with a local chat-completions server instead of the\n"
           "                  built-in persona (e.g. http://127.0.0.1:8080/v1/chat/completions)\n"
           "  --llm-model M   model name sent to it (default local)\n"
           "  --llm-timeout S seconds to wait for it before the persona answers (default 8)\n";
}

std::optional<std::uint64_t> ReadIdentification(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        auto json = nlohmann::json::parse(in);
        // The value must be a JSON string; a bare number makes get throw. That exception, a
        // missing key and malformed JSON all end in the catch below, which puts the file name
        // before the reason.
        auto v = ParseU64(json.at("chatIdentification").get<std::string>());
        if (!v) *error = file.string() + ": chatIdentification is not an unsigned 64-bit number";
        return v;
    } catch (const std::exception& e) {
        *error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace pofo_server
