#pragma once
// Standard Base64 (RFC 4648, with padding) of the UTF-8 bytes of a text.
#include <optional>
#include <string>
#include <string_view>

namespace pofo {

class Base64Encoding {
public:
    static std::string Encode(std::string_view text);
    // nullopt for text that is not valid padded Base64.
    static std::optional<std::string> Decode(std::string_view base64);
    // The same, and nullopt too when the bytes are not valid UTF-8 (text from the network).
    static std::optional<std::string> DecodeText(std::string_view base64);
    static bool IsValidUtf8(std::string_view bytes);
};

}  // namespace pofo
