/*
 * Wraps OpenSSL's one-shot SHA-256, HMAC and random calls so that callers deal in string views and
 * byte vectors. The hex variants compute the raw digest first and pass it through ToHex; nothing
 * is kept between calls.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <cstdlib>

namespace engine::crypto {

std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, so the byte 0x4f becomes '4' then 'f'.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::vector<uint8_t> Sha256(std::string_view data) {
    std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return digest;
}

std::string Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }

std::vector<uint8_t> HmacSha256(std::string_view key, std::string_view message) {
    std::vector<uint8_t> digest(SHA256_DIGEST_LENGTH);
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest.data(), &length);
    digest.resize(length);
    return digest;
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) { return ToHex(HmacSha256(key, message)); }

std::vector<uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    // RAND_bytes returns 1 only on success, so both 0 and -1 end in the abort. A zero count skips
    // the draw and gives an empty vector.
    if (count > 0 && RAND_bytes(bytes.data(), int(count)) != 1) {
        std::fputs("fatal: the system's strong random source failed\n", stderr);
        std::abort();
    }
    return bytes;
}

}  // namespace engine::crypto
