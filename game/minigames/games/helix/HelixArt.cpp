/*
 * Draws the backdrop, the pole and the rings of the tower, tinted by "_Color". A ring comes as two
 * drawings, far half and near half, so that other things can be drawn between them. Both go
 * through Ring(), which reads the piece types and the turn from the material, cuts the pieces to
 * its half and fills the shapes made by Top() and Rim().
 */
#include "game/minigames/games/helix/HelixArt.h"

#include <cmath>
#include <random>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/minigames/games/helix/HelixPlatform.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr float kCx = 300, kCy = 100, kRx = 250, kRy = 74, kInRx = 52, kInRy = 15, kDepth = 30;
constexpr float kRad = 3.14159265f / 180.f;
constexpr Color kDeadly = Color::Hex(0xFF4A3D);

// Angles run counterclockwise from the right, and y grows downward: 90 degrees is the far edge (y
// = 100 - 74 = 26) and 270 the near edge (y = 174). `drop` lowers the point.
Vec2 On(float rx, float ry, float degrees, float drop = 0) {
    return {kCx + rx * std::cos(degrees * kRad), kCy - ry * std::sin(degrees * kRad) + drop};
}

// The top face of a sector between two angles.
Path Top(float a0, float a1) {
    Path p;
    p.MoveTo(On(kRx, kRy, a0));
    // The 0.01 of slack keeps the last point when the added steps drift slightly past a1, and
    // min() pulls that point back onto a1.
    for (float a = a0; a <= a1 + 0.01f; a += 3.f) p.LineTo(On(kRx, kRy, std::min(a, a1)));
    for (float a = a1; a >= a0 - 0.01f; a -= 3.f) p.LineTo(On(kInRx, kInRy, std::max(a, a0)));
    return p.Close();
}

// The outer rim of a sector (the ring's thickness), seen on the near half only.
Path Rim(float a0, float a1) {
    Path p;
    p.MoveTo(On(kRx, kRy, a0));
    for (float a = a0; a <= a1 + 0.01f; a += 3.f) p.LineTo(On(kRx, kRy, std::min(a, a1)));
    // The same outer edge traced back 30 units lower, which closes the band.
    for (float a = a1; a >= a0 - 0.01f; a -= 3.f) p.LineTo(On(kRx, kRy, std::max(a, a0), kDepth));
    return p.Close();
}

void Ring(Canvas& c, const Material& m, bool front) {
    const float turn = m.GetFloat("_Turn");
    const Color base = m.GetColor("_Color", Color::Hex(0x4FC3F7));
    const float from = front ? 180.f : 0.f, to = front ? 360.f : 180.f;
    struct Part {
        float a0, a1;
        Color color;
    };
    std::vector<Part> parts;
    for (int i = 0; i < pofo::HelixPlatform::kPieces; ++i) {
        const int type = int(std::lround(m.GetFloat(pofo::kPieceInputs[size_t(i)])));
        // A hole is simply not drawn, so whatever lies behind the ring shows through.
        if (type == int(pofo::PieceType::Hole)) continue;
        const Color color = type == int(pofo::PieceType::Deadly) ? kDeadly : base;
        // The piece's span, in one or two windows of 360 so that it can be cut to this half.
        for (float shift : {-360.f, 0.f, 360.f}) {
            // With a turn of 20, piece 11 spans 350 to 380: the near half keeps 350 to 360, and
            // the -360 shift gives the far half 0 to 20. The three shifts cover turns from -360 to
            // 360; beyond that, pieces would go missing.
            const float a0 = std::max(from, turn + i * 30.f + shift), a1 = std::min(to, turn + (i + 1) * 30.f + shift);
            if (a1 > a0) parts.push_back({a0, a1, color});
        }
    }
    // The rims are filled before the tops, so each top face and its outline lie over the rims.
    if (front)
        for (const Part& p : parts) c.Fill(Rim(p.a0, p.a1), Paint::Linear({0, kCy}, {0, kCy + kRy + kDepth}, Shade(p.color, -0.25f), Shade(p.color, -0.45f)));
    for (const Part& p : parts) {
        const Path top = Top(p.a0, p.a1);
        c.Fill(top, Paint::Linear({0, kCy - kRy}, {0, kCy + kRy}, Shade(p.color, 0.25f), p.color));
        c.Stroke(top, 2.f, Shade(p.color, -0.3f).WithAlpha(0.6f));
    }
    // The highlight has a fixed place and does not turn with the pieces.
    if (front) Gloss(c, {kCx - 120, kCy + 40}, {60, 8}, 8.f, 0.35f);
}

void RingBack(Canvas& c, const Material& m, Vec2) { Ring(c, m, false); }
void RingFront(Canvas& c, const Material& m, Vec2) { Ring(c, m, true); }

void Backdrop(Canvas& c, const Material& m, Vec2 area) {
    const Color base = m.GetColor("_Color", Color::Hex(0x4FC3F7));
    FillDownward(c, area, {{0.f, Shade(base, 0.55f)}, {1.f, Shade(base, 0.15f)}});
    // The fixed seed gives the same bubbles each time the backdrop is drawn.
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 16; ++i) {
        const Vec2 at{u(rng) * area.x, u(rng) * area.y};
        const float r = 10 + u(rng) * 40;
        c.Fill(Path::Circle(at, r), palette::White.WithAlpha(0.08f + 0.1f * u(rng)));
        c.Stroke(Path::Circle(at, r), 2.f, palette::White.WithAlpha(0.15f));
    }
}

void Pole(Canvas& c, const Material& m, Vec2) {
    const Color base = m.GetColor("_Color", Color::Hex(0x4FC3F7));
    // Reaches 8 units past both ends of the 1200 tall box, so stacked tiles meet without a seam.
    c.Fill(Path::Rect({8, -8, 104, 1216}),
           Paint::Linear({8, 0}, {112, 0}, {{0.f, Shade(base, -0.35f)}, {0.3f, Shade(base, 0.45f)}, {0.6f, Shade(base, 0.05f)},
                                            {1.f, Shade(base, -0.4f)}}));
    c.Fill(Path::Rect({34, -8, 10, 1216}), palette::White.WithAlpha(0.35f));
}

// Ring() reads these inputs by name, so one added there belongs here too. The list is built once
// and serves both halves.
const std::vector<engine::DrawingInput>& RingInputs() {
    static const std::vector<engine::DrawingInput> inputs = [] {
        std::vector<engine::DrawingInput> v{{"_Turn", 1.f}, {"_Color", 0.f}};
        for (auto& name : pofo::kPieceInputs) v.push_back({name, 1.f});
        return v;
    }();
    return inputs;
}

}  // namespace

const engine::Drawing& HelixBackdrop() {
    static const engine::Drawing d{"helix/backdrop", {600.f, 1040.f}, Backdrop, std::vector<engine::DrawingInput>{{"_Color", 0.f}}};
    return d;
}
const engine::Drawing& HelixPole() {
    static const engine::Drawing d{"helix/pole", {120.f, 1200.f}, Pole, std::vector<engine::DrawingInput>{{"_Color", 0.f}}};
    return d;
}
const engine::Drawing& HelixRingBack() {
    static const engine::Drawing d{"helix/ring-back", {600.f, 240.f}, RingBack, RingInputs()};
    return d;
}
const engine::Drawing& HelixRingFront() {
    static const engine::Drawing d{"helix/ring-front", {600.f, 240.f}, RingFront, RingInputs()};
    return d;
}

}  // namespace pofo::art
