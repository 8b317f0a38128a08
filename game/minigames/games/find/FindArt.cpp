/*
 * Paints crowded backgrounds, a top bar and a camera frame for a game about finding things. Each
 * background painter fills a gradient, then scatters shapes whose number grows with the area,
 * taking place, size, colour and kind from a generator with a fixed seed. Shapes drawn later cover
 * earlier ones. The drawings at the end bind these painters to names, and the painters lay
 * everything out from the area they are given.
 */
#include "game/minigames/games/find/FindArt.h"

#include <cmath>
#include <random>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;

struct Rng {
    std::mt19937 engine;
    explicit Rng(unsigned seed) : engine(seed) {}
    float operator()(float lo = 0.f, float hi = 1.f) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
};

// The upper limit 0.999 keeps the index in range: with 6 colours, 0.999 * 6 = 5.994 gives index 5,
// the last. The list must not be empty.
Color Pick(Rng& r, const std::vector<Color>& colors) { return colors[size_t(r(0.f, 0.999f) * float(colors.size()))]; }

void Ground(Canvas& c, Vec2 area, Color top, Color bottom) {
    FillDownward(c, area, {{0.f, top}, {1.f, bottom}});
}

// A glossy round sweet with a highlight, the kind of blob the picture hides among.
void Candy(Canvas& c, Vec2 p, float r, Color color) {
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.25f}, r * 0.25f, {0.f, r * 0.12f});
    // The gradient's centre and the gloss both sit up and to the left, so all sweets seem lit from
    // the same side.
    c.Fill(Path::Circle(p, r), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.35f}, r * 1.4f, Shade(color, 0.35f), color));
    c.Stroke(Path::Circle(p, r), r * 0.08f, Shade(color, -0.35f));
    Gloss(c, {p.x - r * 0.35f, p.y - r * 0.4f}, {r * 0.35f, r * 0.2f}, -30.f, 0.7f);
}

void CandyShop(Canvas& c, const Material&, Vec2 area) {
    Ground(c, area, Color::Hex(0xFFD6E8), Color::Hex(0xFFB0CF));
    // The fixed seed repeats the same picture for the same area. Each call of r advances the
    // sequence, so adding or removing one changes all the sweets after it.
    Rng r(11);
    const std::vector<Color> colors = {Color::Hex(0xFF5C93), Color::Hex(0xFFC93C), Color::Hex(0x5CD6C8),
                                       Color::Hex(0x8E7CFF), Color::Hex(0x6FD66F), Color::Hex(0xFF8A3D)};
    // One sweet per 5200 square units keeps the crowding equal at any size: 1080 x 1920 gives 398.
    const int count = int(area.x * area.y / 5200.f);
    for (int i = 0; i < count; ++i) {
        // Centres may lie up to 20 units outside, so that the edges get cut-off shapes instead of
        // a bare border.
        const Vec2 p{r(-20.f, area.x + 20.f), r(-20.f, area.y + 20.f)};
        const float size = r(22.f, 62.f);
        const Color color = Pick(r, colors);
        if (r() < 0.3f) {
            // A striped lollipop swirl.
            Candy(c, p, size, Color::Hex(0xFFFFFF));
            // The arcs have radii of 0.3, 0.52 and 0.74 of the size. With half the line width,
            // 0.07, the outermost reaches 0.81 and stays on the sweet.
            for (int k = 0; k < 3; ++k)
                c.Stroke(Path().ArcTo(p, {size * (0.3f + 0.22f * float(k)), size * (0.3f + 0.22f * float(k))}, r(0.f, 360.f),
                                      r(0.f, 360.f) + 200.f),
                         size * 0.14f, color);
        } else {
            Candy(c, p, size, color);
        }
    }
}

void Garden(Canvas& c, const Material&, Vec2 area) {
    Ground(c, area, Color::Hex(0x9BE37A), Color::Hex(0x3F9E4A));
    Rng r(23);
    const std::vector<Color> petals = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD84A), Color::Hex(0xFF7AA8),
                                       Color::Hex(0xB88CFF), Color::Hex(0xFF8A3D)};
    const int count = int(area.x * area.y / 4200.f);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{r(-20.f, area.x + 20.f), r(-20.f, area.y + 20.f)};
        const float size = r(18.f, 48.f);
        if (r() < 0.45f) {
            // A leaf, pointing anywhere.
            c.Save();
            c.Translate(p);
            c.Rotate(r(0.f, 360.f));
            const Color leaf = Color::Hex(r() < 0.5f ? 0x2F8A3C : 0x5CC25A);
            // The control points at 0.8 of the size pull each curve out to half that, so the leaf
            // is 0.8 of the size across at its middle.
            Path shape = Path().MoveTo({-size * 1.3f, 0.f}).QuadTo({0.f, -size * 0.8f}, {size * 1.3f, 0.f}).QuadTo({0.f, size * 0.8f}, {-size * 1.3f, 0.f}).Close();
            c.Fill(shape, leaf);
            c.Stroke(Path().MoveTo({-size * 1.2f, 0.f}).LineTo({size * 1.1f, 0.f}), size * 0.08f, Shade(leaf, -0.3f));
            c.Restore();
        } else {
            const Color color = Pick(r, petals);
            // Petal centres lie 0.6 of the size from the middle and, at 60 degree steps, also 0.6
            // from each other. With a radius of 0.45 the petals overlap into a closed ring.
            for (int k = 0; k < 6; ++k) {
                const float a = float(k) * 60.f * 3.14159265f / 180.f;
                c.Fill(Path::Circle({p.x + std::cos(a) * size * 0.6f, p.y + std::sin(a) * size * 0.6f}, size * 0.45f), color);
            }
            // Drawn after the petals, whose inner edges stop at 0.15 of the size, so it covers the
            // hole they leave.
            c.Fill(Path::Circle(p, size * 0.38f), Color::Hex(0xFFB300));
            Gloss(c, {p.x - size * 0.1f, p.y - size * 0.12f}, {size * 0.15f, size * 0.09f}, -20.f, 0.6f);
        }
    }
}

void ToyBox(Canvas& c, const Material&, Vec2 area) {
    Ground(c, area, Color::Hex(0x7FC8FF), Color::Hex(0x4B7BE0));
    Rng r(37);
    const std::vector<Color> colors = {Color::Hex(0xFF5A5A), Color::Hex(0xFFD84A), Color::Hex(0x5CD65C),
                                       Color::Hex(0xFF9DE0), Color::Hex(0xFFFFFF), Color::Hex(0xFF8A3D)};
    const int count = int(area.x * area.y / 4800.f);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{r(-20.f, area.x + 20.f), r(-20.f, area.y + 20.f)};
        const float size = r(20.f, 56.f);
        const Color color = Pick(r, colors);
        // Drawn once and compared twice, which gives about 35% stars, 30% rings and 35% blocks. A
        // fresh draw in the second test would change those shares.
        const float kind = r();
        if (kind < 0.35f) {
            // A five-pointed star looks the same after 72 degrees, so this range covers all its
            // positions; the square block below needs only 90.
            Path star = Path::Star(p, size, size * 0.5f, 5, r(0.f, 72.f));
            c.Fill(star, color);
            c.Stroke(star, size * 0.08f, Shade(color, -0.35f));
        } else if (kind < 0.65f) {
            // The band is centred on 0.8 of the size and 0.32 wide, so it covers 0.64 to 0.96; the
            // thin dark line runs along its middle.
            c.Stroke(Path::Circle(p, size * 0.8f), size * 0.32f, color);
            c.Stroke(Path::Circle(p, size * 0.8f), size * 0.06f, Shade(color, -0.3f));
        } else {
            c.Save();
            c.Translate(p);
            c.Rotate(r(0.f, 90.f));
            Path block = Path::RoundedRect({-size * 0.8f, -size * 0.8f, size * 1.6f, size * 1.6f}, size * 0.3f);
            // The gradient is set in the turned coordinates, so the light edge turns with the
            // block.
            c.Fill(block, Paint::Linear({0.f, -size}, {0.f, size}, Shade(color, 0.25f), color));
            c.Stroke(block, size * 0.08f, Shade(color, -0.35f));
            c.Restore();
        }
    }
}

void Confetti(Canvas& c, const Material&, Vec2 area) {
    Ground(c, area, Color::Hex(0xFFF1B8), Color::Hex(0xFFC46B));
    Rng r(41);
    const std::vector<Color> colors = {Color::Hex(0xFF5C93), Color::Hex(0x5CA8FF), Color::Hex(0x5CD65C),
                                       Color::Hex(0x8E7CFF), Color::Hex(0xFF8A3D), Color::Hex(0x2EC4B6)};
    const int count = int(area.x * area.y / 2600.f);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{r(-20.f, area.x + 20.f), r(-20.f, area.y + 20.f)};
        const float size = r(10.f, 34.f);
        const Color color = Pick(r, colors);
        if (r() < 0.5f) {
            c.Save();
            c.Translate(p);
            // Half a turn is enough, as a strip looks the same upside down.
            c.Rotate(r(0.f, 180.f));
            c.Fill(Path::RoundedRect({-size, -size * 0.35f, size * 2.f, size * 0.7f}, size * 0.2f), color);
            c.Restore();
        } else {
            c.Fill(Path::Circle(p, size * 0.7f), color);
            c.Fill(Path::Circle({p.x - size * 0.2f, p.y - size * 0.2f}, size * 0.22f), palette::White.WithAlpha(0.6f));
        }
    }
    // A fixed 40 whatever the area, drawn last so that they lie on top of the confetti.
    for (int i = 0; i < 40; ++i) c.Fill(Sparkle({r(0.f, area.x), r(0.f, area.y)}, r(12.f, 26.f)), palette::White.WithAlpha(0.85f));
}

void TopBar(Canvas& c, const Material&, Vec2 area) {
    // Starts 60 above the area, as much as the corner radius, so the upper round corners fall
    // outside and only the lower ones show. The bottom ends 10 short of the area, which leaves
    // room for the outer 4 units of the border: for a height of 200 the box runs from -60 to 190.
    engine::RectF box{0.f, -60.f, area.x, area.y + 60.f - 10.f};
    Path shape = Path::RoundedRect(box, 60.f);
    c.Shadow(shape, Color{0.f, 0.f, 0.f, 0.35f}, 16.f, {0.f, 8.f});
    c.Fill(shape, Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0x5B2C83), Color::Hex(0x3A1E66)));
    c.Stroke(shape, 8.f, Color::Hex(0xFFC93C));
    Gloss(c, {area.x * 0.5f, area.y * 0.25f}, {area.x * 0.42f, area.y * 0.12f}, 0.f, 0.18f);
}

// Corner brackets and a centre mark, as through a camera.
void Viewfinder(Canvas& c, const Material&, Vec2 area) {
    const float m = 40.f, len = 110.f, w = 12.f;
    const Color color = palette::White.WithAlpha(0.85f);
    const Vec2 corners[] = {{m, m}, {area.x - m, m}, {m, area.y - m}, {area.x - m, area.y - m}};
    for (Vec2 p : corners) {
        // The signs point each arm towards the middle: the corner at (40, 40) gets arms to (40,
        // 150) and (150, 40), the one on the right gets sx = -1.
        const float sx = p.x < area.x * 0.5f ? 1.f : -1.f, sy = p.y < area.y * 0.5f ? 1.f : -1.f;
        Path bracket = Path().MoveTo({p.x, p.y + sy * len}).LineTo(p).LineTo({p.x + sx * len, p.y});
        // The dark line is 6 wider than the white one over it, which leaves an edge of 3 on each
        // side so the bracket shows on light pictures.
        c.Stroke(bracket, w + 6.f, Color{0.f, 0.f, 0.f, 0.25f});
        c.Stroke(bracket, w, color);
    }
    // A red dot below the upper right bracket, at 90 from the right edge and 180 from the top.
    c.Fill(Path::Circle({area.x - m - 50.f, m + 140.f}, 18.f), Color::Hex(0xFF4A4A, 0.9f));
}

}  // namespace

std::vector<const engine::Drawing*> FindBackgrounds() {
    // Function statics live until the program ends, so the returned pointers stay valid after the
    // vector is gone, and the caller must not delete them.
    static const engine::Drawing candy{"find/candy", {0.f, 0.f}, CandyShop, kNoInputs};
    static const engine::Drawing garden{"find/garden", {0.f, 0.f}, Garden, kNoInputs};
    static const engine::Drawing toys{"find/toys", {0.f, 0.f}, ToyBox, kNoInputs};
    static const engine::Drawing confetti{"find/confetti", {0.f, 0.f}, Confetti, kNoInputs};
    return {&candy, &garden, &toys, &confetti};
}

POFO_MINIGAME_DRAWING(FindTopBar, "find/topbar", 0.f, 0.f, TopBar)

POFO_MINIGAME_DRAWING(FindViewfinder, "find/viewfinder", 0.f, 0.f, Viewfinder)

}  // namespace pofo::art
