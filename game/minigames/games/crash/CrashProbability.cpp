/*
 * Turns random bytes into a crash point. GetRandomCrashGame makes a seed, CrashPointFromHash keys
 * the HMAC with it, and CrashPointFromHmac reduces the hex digits to a number. After the seed is
 * made nothing is random, so the same seed gives the same point again.
 */
#include "game/minigames/games/crash/CrashProbability.h"

#include <cmath>
#include <cstdint>

#include "engine/crypto/Crypto.h"

namespace pofo {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
}  // namespace

std::string CrashProbability::crashHash() { return engine::crypto::ToHex(engine::crypto::SecureRandomBytes(32)); }

std::string CrashProbability::GenerateHash(std::string_view text) { return engine::crypto::Sha256Hex(text); }

std::string CrashProbability::HmacSha256Hex(std::string_view key, std::string_view message) {
    return engine::crypto::HmacSha256Hex(key, message);
}

// Reads the hex string as one big number and keeps a running remainder over four-digit groups, so
// the value need not fit an integer. A length that is not a multiple of four starts at a negative
// offset, whose missing digits count as zero: "19" starts at -2, gives 25 and is divisible by 25.
bool CrashProbability::Divisible(std::string_view hex, int modulus) {
    if (modulus <= 0) return false;
    int64_t acc = 0;
    const int length = int(hex.size());
    int offset = length % 4 == 0 ? 0 : length % 4 - 4;
    for (int i = offset; i < length; i += 4) {
        int group = 0;
        for (int k = i; k < i + 4; ++k) group = group * 16 + (k >= 0 ? HexDigit(hex[size_t(k)]) : 0);
        acc = ((acc << 16) + group) % modulus;
    }
    return acc == 0;
}

float CrashProbability::CrashPointFromHash(std::string_view seed) { return CrashPointFromHmac(HmacSha256Hex(seed, salt)); }

float CrashProbability::CrashPointFromHmac(std::string_view hmac) {
    if (hmac.size() < 13) return 1.f;
    if (Divisible(hmac, 25)) return 1.f;
    uint64_t a = 0;
    // Thirteen hex digits are 52 bits. For 8000000000000, half of 2^52, the result is floor(193) /
    // 100 = 1.93.
    for (int i = 0; i < 13; ++i) a = a * 16 + uint64_t(HexDigit(hmac[size_t(i)]));
    constexpr uint64_t kE = uint64_t(1) << 52;
    // Single precision, as the draw has always been computed.
    const float af = float(a), ef = float(kE);
    const float denominator = ef - af;
    if (denominator != 0.f) return std::floor((97.f * ef - af) / denominator) / 100.f;
    // a rounded up to 2^52 in single precision: the quotient is computed exactly instead of
    // becoming infinite (a < 2^52, so the exact denominator is at least 1).
    const uint64_t exact = (97 * kE - a) / (kE - a);
    return float(double(exact) / 100.0);
}

std::pair<std::string, float> CrashProbability::GetRandomCrashGame() {
    std::string seed = GenerateHash(crashHash());
    const float point = CrashPointFromHash(seed);
    return {std::move(seed), point};
}

}  // namespace pofo
