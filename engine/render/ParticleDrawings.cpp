/*
 * Builds the stock particle pictures as shared, immutable drawings. Each public function keeps its
 * result in a local static, so it is built on the first call and later calls hand out the same
 * pointers. Make wraps a callback that gets the canvas and the area to fill; shapes are laid out
 * as fractions of that area, y pointing down, so a picture can be rasterized at different sizes.
 */
#include "engine/render/ParticleDrawings.h"

#include "engine/render/Canvas.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"

namespace engine::particles {
namespace {

DrawingPtr Make(const char* name, Vec2 size, std::function<void(Canvas&, Vec2)> draw) {
    Drawing d;
    d.name = name;
    // DrawParticles reads just the ratio and takes a particle's size as the width: a drop 10 wide
    // comes out 10 / 0.62, about 16.1, high.
    d.size = size;
    d.inputs = std::vector<DrawingInput>{};  // no material inputs: the tint colours them
    d.draw = [draw = std::move(draw)](Canvas& c, const Material&, Vec2 area) { draw(c, area); };
    return std::make_shared<const Drawing>(std::move(d));
}

}  // namespace

DrawingPtr SoftDot() {
    static DrawingPtr d = Make("particle.dot", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
        Vec2 m = a * 0.5f;
        // The gradient reaches alpha 0 exactly at the circle's rim, so the outline leaves no
        // visible edge.
        c.Fill(Path::Circle(m, m.x), Paint::Radial(m, {m.x, m.x}, {{0.f, colors::White}, {0.55f, colors::White.WithAlpha(0.85f)},
                                                           {1.f, colors::White.WithAlpha(0.f)}}));
    });
    return d;
}

DrawingPtr Puff() {
    static DrawingPtr d = Make("particle.puff", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
        // Three overlapping soft lobes, lighter on top.
        const struct { float x, y, r; } lobes[] = {{0.36f, 0.56f, 0.27f}, {0.62f, 0.54f, 0.29f}, {0.5f, 0.38f, 0.3f}};
        for (auto l : lobes) {
            Vec2 p{a.x * l.x, a.y * l.y};
            // Lobes are placed on both axes but sized by the width; in a 100 unit square the last
            // one spans x 20 to 80 and y 8 to 68, over the other two.
            float r = a.x * l.r;
            c.Fill(Path::Circle(p, r), Paint::Radial(p, {r, r}, {{0.f, colors::White.WithAlpha(0.95f)}, {0.6f, Color{0.93f, 0.93f, 0.93f, 0.7f}},
                                                            {1.f, Color{0.9f, 0.9f, 0.9f, 0.f}}}));
        }
    });
    return d;
}

DrawingPtr Sparkle() {
    static DrawingPtr d = Make("particle.sparkle", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
        Vec2 m = a * 0.5f;
        c.Fill(Path::Circle(m, m.x * 0.55f), Paint::Radial(m, m.x * 0.55f, colors::White.WithAlpha(0.55f), colors::White.WithAlpha(0.f)));
        c.Fill(Path::Star(m, m.x, m.x * 0.18f, 4, 0.f, 0.2f), colors::White);
    });
    return d;
}

DrawingPtr Drop() {
    static DrawingPtr d = Make("particle.drop", {0.62f, 1.f}, [](Canvas& c, Vec2 a) {
        float w = a.x, h = a.y;
        Path drop;
        // Starts at the tip, runs down the right side to the widest point at 0.68 of the height,
        // round the bottom and up the left as a mirror image.
        drop.MoveTo({w * 0.5f, 0.f})
            .CubicTo({w * 0.62f, h * 0.28f}, {w, h * 0.48f}, {w, h * 0.68f})
            .CubicTo({w, h * 0.88f}, {w * 0.78f, h}, {w * 0.5f, h})
            .CubicTo({w * 0.22f, h}, {0.f, h * 0.88f}, {0.f, h * 0.68f})
            .CubicTo({0.f, h * 0.48f}, {w * 0.38f, h * 0.28f}, {w * 0.5f, 0.f})
            .Close();
        c.Fill(drop, Paint::Linear({0.f, 0.f}, {w, h}, colors::White, Color{0.8f, 0.85f, 0.9f, 1.f}));
        c.Fill(Path::Ellipse({w * 0.34f, h * 0.66f}, {w * 0.09f, h * 0.12f}), colors::White.WithAlpha(0.9f));
    });
    return d;
}

DrawingPtr LetterZ() {
    static DrawingPtr d = Make("particle.z", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
        float s = a.x;
        Path z;
        // An open path: top bar, diagonal, bottom bar. The stroke adds 0.07 on either side, so the
        // bars' outer edges lie at 0.17 and 0.83.
        z.MoveTo({s * 0.22f, s * 0.24f}).LineTo({s * 0.78f, s * 0.24f}).LineTo({s * 0.22f, s * 0.76f}).LineTo({s * 0.78f, s * 0.76f});
        c.Stroke(z, s * 0.14f, colors::White);
    });
    return d;
}

// Returns a new vector on each call, but its pointers lead to the same three drawings.
std::vector<DrawingPtr> ConfettiPieces() {
    static std::vector<DrawingPtr> pieces = {
        Make("particle.confetti.strip", {1.f, 0.5f}, [](Canvas& c, Vec2 a) {
            c.Fill(Path::RoundedRect({0.f, 0.f, a.x, a.y}, a.y * 0.15f),
                   Paint::Linear({0.f, 0.f}, {0.f, a.y}, colors::White, Color{0.82f, 0.82f, 0.82f, 1.f}));
        }),
        Make("particle.confetti.square", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
            c.Fill(Path::RoundedRect({a.x * 0.1f, a.y * 0.1f, a.x * 0.8f, a.y * 0.8f}, a.x * 0.08f),
                   Paint::Linear({0.f, 0.f}, {a.x, a.y}, colors::White, Color{0.78f, 0.78f, 0.78f, 1.f}));
        }),
        Make("particle.confetti.disc", {1.f, 1.f}, [](Canvas& c, Vec2 a) {
            Vec2 m = a * 0.5f;
            // The highlight sits up and left of the centre; the far rim is about 1.08 half widths
            // from it, past the gradient's end, and takes the outer grey.
            c.Fill(Path::Circle(m, m.x * 0.8f), Paint::Radial({m.x * 0.8f, m.y * 0.8f}, m.x, colors::White, Color{0.8f, 0.8f, 0.8f, 1.f}));
        }),
    };
    return pieces;
}

}  // namespace engine::particles
