#pragma once
// A fast, stable 64-bit hash for cache keys and file checksums (not for security): the
// same bytes give the same value on every run and build.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class Hash64 {
public:
    explicit Hash64(std::uint64_t seed = 0x9e3779b97f4a7c15ull) : h_(seed) {}

    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; n -= 8, p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        if (n) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, n);
            Mix(w ^ (std::uint64_t(n) << 56));
        }
    }
    template <class T>
    void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t Get() const {
        std::uint64_t x = h_ ^ (h_ >> 31);
        x *= 0xbf58476d1ce4e5b9ull;
        return x ^ (x >> 29);
    }

private:
    void Mix(std::uint64_t w) {
        w *= 0x87c37b91114253d5ull;
        w = (w << 31) | (w >> 33);
        h_ = ((h_ ^ w) * 0x4cf5ad432745937full) + 0x52dce729u;
        h_ = (h_ << 27) | (h_ >> 37);
    }
    std::uint64_t h_;
};

}  // namespace engine
