#include "game/art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "game/art/PofoArt.h"

namespace pofo::art {
namespace {

struct Bounds {
    int x0, y0, x1, y1;  // x1, y1 one past the last covered pixel
};

// The covered part of a picture: the pet's design box leaves room above it for hats and
// jumps, which an icon does not need.
Bounds Covered(const engine::Image& image) {
    Bounds b{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 8) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x1 <= b.x0) return {0, 0, image.Width(), image.Height()};
    return b;
}

engine::Material AppIconLook() {
    engine::Material look;
    look.EnableKeyword(kEyeHappy);
    return look;
}

}  // namespace

engine::Image AppIcon(int pixels) {
    pixels = std::max(pixels, 1);
    const engine::Material look = AppIconLook();
    // Measured once at a fixed size, then the pet is drawn so its covered part fills the icon.
    constexpr int kProbe = 256;
    static const Bounds probe = Covered(engine::RenderDrawing(PofoWhole(), look, {kProbe, kProbe}));
    // Icon themes expect a little air around the shape; below 24 px every pixel counts.
    int margin = pixels >= 24 ? pixels / 16 : 0;
    float inner = static_cast<float>(pixels - 2 * margin);
    float extent = static_cast<float>(std::max(probe.x1 - probe.x0, probe.y1 - probe.y0));
    float scale = inner / extent;  // icon pixels per probe pixel
    int drawn = std::max(1, static_cast<int>(std::lround(kProbe * scale)));
    engine::Image pet = engine::RenderDrawing(PofoWhole(), look, {drawn, drawn});
    float cx = (probe.x0 + probe.x1) * 0.5f * scale, cy = (probe.y0 + probe.y1) * 0.5f * scale;
    engine::Image icon(pixels, pixels);
    icon.Blend(pet, static_cast<int>(std::lround(pixels * 0.5f - cx)), static_cast<int>(std::lround(pixels * 0.5f - cy)));
    return icon;
}

}  // namespace pofo::art
