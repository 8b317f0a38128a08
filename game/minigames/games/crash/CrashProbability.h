#pragma once
// The crash point of a round: a fresh server seed from the strong random source, hashed,
// then an HMAC with the fixed salt. One draw in 25 is an instant crash; otherwise the point
// follows 97 / (1 - x) over a 52-bit fraction x, which leaves the house its edge.
#include <string>
#include <string_view>
#include <utility>

namespace pofo {

class CrashProbability {
public:
    static constexpr std::string_view salt = "0x3d1e7b0a5c2f9e8d4b6a1c0f7e2d9b8a6c4e1f3a5d7b9c0e2f4a6b8d1c3e5f70";

    // (server seed, crash point).
    static std::pair<std::string, float> GetRandomCrashGame();
    // 64 lowercase hex digits of 32 strong random bytes.
    static std::string crashHash();
    static std::string GenerateHash(std::string_view text);
    // 1 for an instant crash, else at least 0.97; always finite.
    static float CrashPointFromHash(std::string_view seed);
    // The same from the HMAC's hex digits.
    static float CrashPointFromHmac(std::string_view hmac);
    static bool Divisible(std::string_view hex, int modulus);
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);
};

}  // namespace pofo
