#pragma once
// Hashes, message authentication and strong random bytes for game code, over OpenSSL.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

// Lowercase hex of the bytes, no separators.
std::string ToHex(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> Sha256(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::vector<uint8_t> HmacSha256(std::string_view key, std::string_view message);
std::string HmacSha256Hex(std::string_view key, std::string_view message);
// From the operating system's cryptographically strong source. Aborts with a message when the
// source fails: a weak draw must never pass as a strong one.
std::vector<uint8_t> SecureRandomBytes(std::size_t count);

}  // namespace engine::crypto
