/*
 * Checks an incoming chat request and encodes the outgoing reply. CheckChatRequest goes from the
 * headers and size to the decoded JSON and then to each history line, and the first failed check
 * decides the status. What passes is a history that other code may rely on: one to four prefixed
 * lines, the last from the player.
 */
#include "server/chat/ChatWire.h"

#include <nlohmann/json.hpp>

#include "game/core/Base64Encoding.h"

namespace pofo_server {
namespace {

using pofo::Base64Encoding;

// Ignores parameters and letter case, so `Text/Plain; charset=utf-8` counts as plain text.
bool IsPlainText(const std::string& contentType) {
    std::string media = contentType.substr(0, contentType.find(';'));
    while (!media.empty() && media.back() == ' ') media.pop_back();
    for (char& c : media) c = char(std::tolower(static_cast<unsigned char>(c)));
    return media == "text/plain";
}

ChatVerdict Refuse(int status, std::string message) {
    ChatVerdict v;
    v.status = status;
    v.message = std::move(message);
    return v;
}

}  // namespace

std::string EncodeIdentification(std::uint64_t value) {
    std::string bytes(8, '\0');
    // Lowest byte first, whatever the machine's byte order: 258 (0x0102) starts with the bytes 02
    // 01. Eight bytes always give 12 Base64 characters.
    for (int i = 0; i < 8; ++i) bytes[std::size_t(i)] = char((value >> (8 * i)) & 0xff);
    return Base64Encoding::Encode(bytes);
}

ChatVerdict CheckChatRequest(const std::string& contentType, const std::string& gameRef, const std::string& body,
                             std::uint64_t identification) {
    if (gameRef != "Pofo") return Refuse(403, "unknown game");
    // Measures the Base64 text as sent, before any decoding work is spent on it.
    if (body.size() > kMaxChatBodyBytes) return Refuse(413, "message too large");
    if (!IsPlainText(contentType)) return Refuse(415, "the body is sent as text/plain");
    auto json = Base64Encoding::DecodeText(body);
    if (!json) return Refuse(400, "the body is not Base64 of UTF-8 text");
    // With exceptions off, bad JSON comes back as a discarded value, which the next line tests.
    nlohmann::json request = nlohmann::json::parse(*json, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return Refuse(400, "the body is not a JSON object");
    auto internal = request.find("Internal");
    if (internal == request.end() || !internal->is_string()) return Refuse(400, "Internal is missing");
    if (internal->get<std::string>() != EncodeIdentification(identification)) return Refuse(403, "unknown client");
    auto lines = request.find("MsgHistory");
    if (lines == request.end() || !lines->is_array()) return Refuse(400, "MsgHistory is missing");
    // The message spells out kMaxHistoryLines; change both together.
    if (lines->empty() || lines->size() > kMaxHistoryLines) return Refuse(400, "MsgHistory holds 1 to 4 lines");
    ChatVerdict ok;
    for (const auto& line : *lines) {
        if (!line.is_string()) return Refuse(400, "MsgHistory holds strings");
        std::string text = line.get<std::string>();
        if (text.size() > kMaxLineBytes) return Refuse(413, "a history line is too long");
        // LlmBridge::Reply strips these prefixes by their length, so a changed prefix must be
        // changed there too.
        if (text.rfind("Usuario: ", 0) != 0 && text.rfind("Pofo: ", 0) != 0)
            return Refuse(400, "history lines start with \"Usuario: \" or \"Pofo: \"");
        ok.history.push_back(std::move(text));
    }
    if (ok.history.back().rfind("Usuario: ", 0) != 0) return Refuse(400, "the last line is the player's");
    return ok;
}

std::string EncodeChatReply(const std::vector<std::string>& sentenceJsons) {
    nlohmann::json responses = nlohmann::json::array();
    for (const std::string& s : sentenceJsons) responses.push_back(Base64Encoding::Encode(s));
    // Base64 has no quotes or backslashes, so the result can be put between quotes without
    // escaping.
    return "\"" + Base64Encoding::Encode(nlohmann::json{{"Responses", responses}}.dump()) + "\"";
}

}  // namespace pofo_server
