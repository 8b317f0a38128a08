#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

std::vector<float> AlphaOf(const Image& img) {
    std::vector<float> a(static_cast<std::size_t>(img.Width()) * img.Height());
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = img.Data()[i].a / 255.f;
    return a;
}

// Grows the alpha by `radius` pixels with a round, anti-aliased edge.
std::vector<float> Dilate(const std::vector<float>& a, int w, int h, float radius) {
    int r = static_cast<int>(std::ceil(radius));
    struct Tap { int dx, dy; float weight; };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            float weight = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0.f) taps.push_back({dx, dy, weight});
        }
    }
    std::vector<float> out(a.size(), 0.f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float v = a[static_cast<std::size_t>(y) * w + x];
            if (v >= 1.f) { out[static_cast<std::size_t>(y) * w + x] = 1.f; continue; }
            for (const Tap& t : taps) {
                int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                v = std::max(v, a[static_cast<std::size_t>(sy) * w + sx] * t.weight);
                if (v >= 1.f) break;
            }
            out[static_cast<std::size_t>(y) * w + x] = v;
        }
    }
    return out;
}

Image Solid(const std::vector<float>& alpha, int w, int h, Color color) {
    Image img(w, h);
    Color8 c = color.WithAlpha(1.f).ToBytes();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        float a = alpha[i] * color.a;
        if (a > 0.f) img.Data()[i] = {c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(std::min(a, 1.f) * 255.f))};
    }
    return img;
}

}  // namespace

TextPicture RasterizeText(FontLibrary& fonts, const TextLayout& layout, const TextStyle& style) {
    TextPicture out;
    if (layout.size.x <= 0.f || layout.size.y <= 0.f) return out;
    float outlineW = style.outline ? std::max(style.outline->width, 0.f) : 0.f;
    float shadowReach = 0.f;
    if (style.shadow) {
        shadowReach = std::max(std::abs(style.shadow->offset.x), std::abs(style.shadow->offset.y)) + 3.f * style.shadow->blur;
    }
    // Room for glyphs that reach past their line box, the outline and the shadow.
    int pad = static_cast<int>(std::ceil(outlineW + shadowReach)) + layout.fontSize / 4 + 2;
    int w = static_cast<int>(std::ceil(layout.size.x)) + 2 * pad;
    int h = static_cast<int>(std::ceil(layout.size.y)) + 2 * pad;

    Image fill(w, h);
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            Image glyphs = fonts.Render(run.face, run.bold, layout.fontSize, run.text);
            if (glyphs.Empty()) continue;
            FontMetrics m = fonts.Metrics(run.face, run.bold, layout.fontSize);
            int x = pad + static_cast<int>(line.x + run.x);
            int y = pad + static_cast<int>(line.baseline) - m.ascent;
            fill.Blend(glyphs, x, y, run.color);
        }
    }

    Image result(w, h);
    std::vector<float> body = AlphaOf(fill);
    if (outlineW > 0.f) body = Dilate(body, w, h, outlineW);
    if (style.shadow) {
        CoverageMask mask{{0, 0, w, h}, body};
        if (style.shadow->blur >= 0.5f) mask = Blur(mask, style.shadow->blur, {0, 0, w, h});
        Image shadow = Solid(mask.values, w, h, style.shadow->color);
        result.Blend(shadow, static_cast<int>(std::lround(style.shadow->offset.x)),
                     static_cast<int>(std::lround(style.shadow->offset.y)));
    }
    if (outlineW > 0.f) result.Blend(Solid(body, w, h, style.outline->color), 0, 0);
    result.Blend(fill, 0, 0);
    out.image = std::move(result);
    out.origin = {layout.offset.x - pad, layout.offset.y - pad};
    return out;
}

}  // namespace engine
