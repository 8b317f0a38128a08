#pragma once
// An RGBA8 picture in memory with straight alpha, rows top to bottom. It is what procedural
// drawings and text produce and what becomes a texture.
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    std::size_t ByteSize() const { return pixels_.size() * sizeof(Color8); }

    Color8 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Color8 c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }

    const Color8* Data() const { return pixels_.data(); }
    Color8* Data() { return pixels_.data(); }
    const Color8* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Color8* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    void Fill(Color8 c);
    // Source-over composite of `src` with its top-left at (x, y), multiplied by `tint`.
    void Blend(const Image& src, int x, int y, Color tint = colors::White);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color8> pixels_;
};

}  // namespace engine
