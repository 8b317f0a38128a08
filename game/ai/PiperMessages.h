#pragma once
// The chat's messages and their wire form: the request body, the reply decoding and the
// premade lines of the scene data.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pofo {

struct PofoAiMessage {
    std::vector<std::string> MsgHistory;
    std::string Internal;
};

struct PiperResponse {
    std::vector<std::string> Responses;  // decoded: one sentence JSON each
};

struct PremadeSentence {
    std::string text;         // kept for reference
    std::string phonemaJson;  // a sentence JSON, spoken like a reply element
};

// Bounds on what a reply may hold; beyond them it is a protocol error.
inline constexpr std::size_t kMaxReplyBytes = 256 * 1024;
inline constexpr std::size_t kMaxReplySentences = 16;
inline constexpr std::size_t kMaxSentenceJsonBytes = 32 * 1024;

class PiperMessages {
public:
    // Base64 of the 8 little-endian bytes of the identification value; nullopt when the
    // setting is not an unsigned 64-bit decimal number.
    static std::optional<std::string> EncodeIdentification(const std::string& setting);
    // Compact JSON {"MsgHistory":[...],"Internal":"..."} with members in that order.
    static std::string RequestJson(const PofoAiMessage& message);
    // The POST body: Base64 of the UTF-8 request JSON.
    static std::string RequestBody(const PofoAiMessage& message);
    // Strict: quoted Base64 of {"Responses":[Base64 sentence JSON...]} (names in any case);
    // nullopt (with the reason) on any deviation or bound.
    static std::optional<PiperResponse> DecodeReply(const std::string& body, std::string* error = nullptr);
};

}  // namespace pofo
