/*
 * Allocates and fills pixel buffers and composites one picture over another, clipped to the
 * destination.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

Image::Image(int width, int height, Color8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::Fill(Color8 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Image::Blend(const Image& src, int x, int y, Color tint) {
    RectI area = RectI{x, y, src.width_, src.height_}.Intersect({0, 0, width_, height_});
    if (area.Empty()) return;
    for (int py = area.y; py < area.Bottom(); ++py) {
        // Skips the source columns cut off at the left: with x = -3, area.x is 0 and reading
        // starts at column 3.
        const Color8* s = src.Row(py - y) + (area.x - x);
        Color8* d = Row(py) + area.x;
        for (int px = 0; px < area.w; ++px, ++s, ++d) {
            float sa = s->a / 255.f * tint.a;
            // Also keeps oa above zero for the division below, which turns the weighted colour sum
            // back into straight alpha.
            if (sa <= 0.f) continue;
            float da = d->a / 255.f;
            float oa = sa + da * (1.f - sa);
            auto mix = [&](std::uint8_t sc, float tc, std::uint8_t dc) {
                return UnitToByte((sc / 255.f * tc * sa + dc / 255.f * da * (1.f - sa)) / oa);
            };
            *d = {mix(s->r, tint.r, d->r), mix(s->g, tint.g, d->g), mix(s->b, tint.b, d->b),
                  UnitToByte(oa)};
        }
    }
}

}  // namespace engine
