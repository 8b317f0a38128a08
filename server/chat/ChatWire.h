#pragma once
// The chat exchange on the wire: the request checked field by field, the reply encoded.
#include <cstdint>
#include <string>
#include <vector>

namespace pofo_server {

inline constexpr std::size_t kMaxChatBodyBytes = 16 * 1024;
inline constexpr std::size_t kMaxHistoryLines = 4;
inline constexpr std::size_t kMaxLineBytes = 1024;

struct ChatVerdict {
    int status = 200;  // 200, or the 4xx to answer
    std::string message;
    std::vector<std::string> history;  // oldest first, each "Usuario: ..." or "Pofo: ..."
};

// `identification` is the expected value; the request carries Base64 of its 8 little-endian bytes.
ChatVerdict CheckChatRequest(const std::string& contentType, const std::string& gameRef, const std::string& body,
                             std::uint64_t identification);

// The 12-character text the game sends as "Internal".
std::string EncodeIdentification(std::uint64_t value);

// The reply body: a JSON string holding Base64 of {"Responses":[Base64(sentence JSON), ...]}.
std::string EncodeChatReply(const std::vector<std::string>& sentenceJsons);

}  // namespace pofo_server
