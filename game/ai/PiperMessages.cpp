/*
 * Builds the chat request text and takes replies apart. A request goes from struct to JSON to
 * Base64; a reply goes the other way and carries a second Base64 layer around each sentence. The
 * functions hold no state and report bad input through an empty optional, not an exception.
 */
#include "game/ai/PiperMessages.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "game/core/Base64Encoding.h"

namespace pofo {
namespace {

std::optional<PiperResponse> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

bool SameNameIgnoringCase(const std::string& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

std::optional<std::string> PiperMessages::EncodeIdentification(const std::string& setting) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(setting.data(), setting.data() + setting.size(), v);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end test;
    // overflow shows in ec.
    if (setting.empty() || ec != std::errc() || end != setting.data() + setting.size()) return std::nullopt;
    std::string bytes(8, '\0');
    // Shifting fixes the byte order whatever the machine's own: 258 becomes 2, 1 and six zero
    // bytes.
    for (int i = 0; i < 8; ++i) bytes[std::size_t(i)] = char((v >> (8 * i)) & 0xff);
    return Base64Encoding::Encode(bytes);
}

std::string PiperMessages::RequestJson(const PofoAiMessage& m) {
    nlohmann::ordered_json json;
    json["MsgHistory"] = m.MsgHistory;
    json["Internal"] = m.Internal;
    // Replace, not throw, on text that is not UTF-8 (the field only ever holds typed text).
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PiperMessages::RequestBody(const PofoAiMessage& m) { return Base64Encoding::Encode(RequestJson(m)); }

std::optional<PiperResponse> PiperMessages::DecodeReply(const std::string& body, std::string* error) {
    if (body.size() < 2) return Fail(error, "reply too short");
    if (body.size() > kMaxReplyBytes) return Fail(error, "reply too large");
    // The size check above keeps this subtraction from wrapping below zero.
    auto outer = Base64Encoding::DecodeText(std::string_view(body).substr(1, body.size() - 2));
    if (!outer) return Fail(error, "reply is not Base64 of UTF-8 text");
    nlohmann::json json = nlohmann::json::parse(*outer, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail(error, "reply is not a JSON object");
    const nlohmann::json* responses = nullptr;
    // Keys come in sorted order and the last match wins, so "responses" beats "Responses" when
    // both are present.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (SameNameIgnoringCase(it.key(), "Responses")) responses = &it.value();
    if (!responses || !responses->is_array()) return Fail(error, "reply has no Responses array");
    // An empty array passes and gives a reply without sentences.
    if (responses->size() > kMaxReplySentences) return Fail(error, "reply has too many sentences");
    PiperResponse out;
    for (const auto& element : *responses) {
        if (!element.is_string()) return Fail(error, "a Responses element is not a string");
        auto sentence = Base64Encoding::DecodeText(element.get<std::string>());
        if (!sentence) return Fail(error, "a Responses element is not Base64 of UTF-8 text");
        // The bound applies to the decoded text, not to its longer Base64 form.
        if (sentence->size() > kMaxSentenceJsonBytes) return Fail(error, "a sentence is too large");
        out.Responses.push_back(std::move(*sentence));
    }
    return out;
}

}  // namespace pofo
