/*
 * Paints the runs of a layout into a fill image, derives the outline and the shadow from that
 * image's alpha, and stacks the three into one picture. The outline comes from a distance
 * transform run over columns and then rows, and the shadow is cast by the outlined shape.
 * FrameOfText works out the same position and size without drawing, so a texture can be reserved
 * before the picture exists. Both get their margin from PadOf and must keep using the same
 * arithmetic.
 */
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

// Squared distance transform of one line (Felzenszwalb and Huttenlocher): f holds 0 at
// seeds and a large value elsewhere; d receives the squared distance to the nearest seed.
void Distance1D(const float* f, float* d, int n, int* v, float* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -1e20f;
    z[1] = 1e20f;
    auto meet = [f](int q, int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.f * (q - p)); };
    for (int q = 1; q < n; ++q) {
        float s = meet(q, v[k]);
        // The new parabola hides the last one if it crosses it at or before that one's own start,
        // so the last is removed and the crossing worked out again. The huge negative z[0] stops
        // this at the first parabola.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = 1e20f;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Grows the alpha by `radius` pixels with a round, anti-aliased edge: the distance from each
// pixel to the glyphs' solid pixels decides its outline coverage.
std::vector<float> Dilate(const std::vector<float>& a, int w, int h, float radius) {
    // Farther than any real distance, yet small enough to keep float precision.
    const float far = static_cast<float>(w) * w + static_cast<float>(h) * h + 1.f;
    // One set of scratch buffers serves both passes, so it is sized for the longer side.
    int n = std::max(w, h);
    std::vector<float> grid(a.size()), f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (std::size_t i = 0; i < a.size(); ++i) grid[i] = a[i] >= 0.5f ? 0.f : far;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[y] = grid[static_cast<std::size_t>(y) * w + x];
        Distance1D(f.data(), d.data(), h, v.data(), z.data());
        for (int y = 0; y < h; ++y) grid[static_cast<std::size_t>(y) * w + x] = d[y];
    }
    std::vector<float> out(a.size());
    for (int y = 0; y < h; ++y) {
        float* row = &grid[static_cast<std::size_t>(y) * w];
        // The row pass takes the column pass's squared distances as its input, which turns two
        // one-dimensional passes into the full two-dimensional distance.
        Distance1D(row, d.data(), w, v.data(), z.data());
        for (int x = 0; x < w; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * w + x;
            // With a radius of 3, coverage is 1 up to distance 3, 0.5 at 3.5 and 0 from 4 on.
            // Taking the larger of this and the glyph's own alpha keeps its soft edge pixels.
            float ring = std::clamp(radius + 1.f - std::sqrt(d[x]), 0.f, 1.f);
            out[i] = std::max(a[i], ring);
        }
    }
    return out;
}

// Paints a coverage map in one colour. The colour's alpha scales the coverage, so 0.5 under an
// alpha of 0.5 is stored as 0.25.
Image Solid(const std::vector<float>& alpha, int w, int h, Color color) {
    Image img(w, h);
    Color8 c = color.WithAlpha(1.f).ToBytes();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        float a = alpha[i] * color.a;
        if (a > 0.f) img.Data()[i] = {c.r, c.g, c.b, UnitToByte(a)};
    }
    return img;
}

}  // namespace

namespace {

// Room for glyphs that reach past their line box, the outline and the shadow.
int PadOf(const TextLayout& layout, const TextStyle& style) {
    float outlineW = style.outline ? std::max(style.outline->width, 0.f) : 0.f;
    float shadowReach = 0.f;
    if (style.shadow) {
        shadowReach = std::max(std::abs(style.shadow->offset.x), std::abs(style.shadow->offset.y)) + 3.f * style.shadow->blur;
    }
    return static_cast<int>(std::ceil(outlineW + shadowReach)) + layout.fontSize / 4 + 2;
}

}  // namespace

TextPictureFrame FrameOfText(const TextLayout& layout, const TextStyle& style) {
    if (layout.size.x <= 0.f || layout.size.y <= 0.f) return {};
    const int pad = PadOf(layout, style);
    return {{layout.offset.x - pad, layout.offset.y - pad},
            {static_cast<int>(std::ceil(layout.size.x)) + 2 * pad, static_cast<int>(std::ceil(layout.size.y)) + 2 * pad}};
}

TextPicture RasterizeText(FontLibrary& fonts, const TextLayout& layout, const TextStyle& style) {
    TextPicture out;
    if (layout.size.x <= 0.f || layout.size.y <= 0.f) return out;
    float outlineW = style.outline ? std::max(style.outline->width, 0.f) : 0.f;
    int pad = PadOf(layout, style);
    int w = static_cast<int>(std::ceil(layout.size.x)) + 2 * pad;
    int h = static_cast<int>(std::ceil(layout.size.y)) + 2 * pad;

    Image fill(w, h);
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            Image glyphs = fonts.Render(run.face, run.bold, layout.fontSize, run.text);
            if (glyphs.Empty()) continue;
            FontMetrics m = fonts.Metrics(run.face, run.bold, layout.fontSize);
            int x = pad + static_cast<int>(line.x + run.x);
            // Subtracting the ascent of the run's own face puts runs of different faces on one
            // baseline.
            int y = pad + static_cast<int>(line.baseline) - m.ascent;
            fill.Blend(glyphs, x, y, run.color);
        }
    }

    Image result(w, h);
    std::vector<float> body = AlphaOf(fill);
    if (outlineW > 0.f) body = Dilate(body, w, h, outlineW);
    if (style.shadow) {
        // The mask is the shape after growing, so an outlined text casts the shadow of its outline
        // too.
        CoverageMask mask{{0, 0, w, h}, body};
        if (style.shadow->blur >= 0.5f) mask = Blur(mask, style.shadow->blur, {0, 0, w, h});
        Image shadow = Solid(mask.values, w, h, style.shadow->color);
        result.Blend(shadow, static_cast<int>(std::lround(style.shadow->offset.x)),
                     static_cast<int>(std::lround(style.shadow->offset.y)));
    }
    // Shadow, outline and fill must be blended in this order, as each covers the one before. A
    // positive outlineW implies that style.outline is set.
    if (outlineW > 0.f) result.Blend(Solid(body, w, h, style.outline->color), 0, 0);
    result.Blend(fill, 0, 0);
    out.image = std::move(result);
    out.origin = {layout.offset.x - pad, layout.offset.y - pad};
    return out;
}

}  // namespace engine
