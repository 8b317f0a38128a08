#pragma once
// A texture owned by a renderer, named by handle. Handle 0 is "no texture".
#include <cstdint>

namespace engine {

struct TextureHandle {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

}  // namespace engine
