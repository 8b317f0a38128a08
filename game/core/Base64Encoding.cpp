/*
 * Packs three bytes into a 24-bit number and cuts it into four 6-bit values, or does the reverse.
 * DecodeText chains Decode and IsValidUtf8, so it gives nullopt when either step refuses its
 * input. Value must stay the inverse of kAlphabet.
 */
#include "game/core/Base64Encoding.h"

#include <cstdint>

namespace pofo {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64Encoding::Encode(std::string_view text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written with i + 2 because the size is unsigned: size - 2 would wrap around for texts under
    // two bytes.
    for (; i + 2 < text.size(); i += 3) {
        uint32_t n = uint8_t(text[i]) << 16 | uint8_t(text[i + 1]) << 8 | uint8_t(text[i + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = text.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        uint32_t n = uint8_t(text[i]) << 16 | (rest > 1 ? uint8_t(text[i + 1]) << 8 : 0);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += rest > 1 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Encoding::Decode(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(in.size() / 4 * 3);
    for (size_t i = 0; i < in.size(); i += 4) {
        bool last = i + 4 == in.size();
        int pad = 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = in[i + k];
            // Padding counts only in the last two places of the last group; anywhere else '='
            // reaches Value and is refused.
            if (c == '=' && last && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            int v = Value(c);
            // The pad test refuses a character after padding, as in "TQ=A".
            if (v < 0 || pad > 0) return std::nullopt;
            n = n << 6 | uint32_t(v);
        }
        out += char(n >> 16 & 255);
        // Each '=' drops one byte, so "TQ==" yields just "M".
        if (pad < 2) out += char(n >> 8 & 255);
        if (pad < 1) out += char(n & 255);
    }
    return out;
}

bool Base64Encoding::IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = uint8_t(s[i]);
        // The lead byte's high bits give the sequence length, and 0 marks a byte that can't start
        // one.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((uint8_t(s[i + k]) & 0xc0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::optional<std::string> Base64Encoding::DecodeText(std::string_view base64) {
    std::optional<std::string> bytes = Decode(base64);
    if (!bytes || !IsValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

}  // namespace pofo
