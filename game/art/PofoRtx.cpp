// The glossy "ray-traced" look: ambient occlusion at the seat, a cool rim light on the shadow
// side, the room's window and floor mirrored in the surface, and hard specular highlights.
#include <algorithm>

#include "game/art/ArtKit.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;

namespace {

constexpr Color kRim = Color::Hex(0xDFF6FF);
constexpr Color kFloor = Color::Hex(0xD9A066);

// A window with four panes, bent as if mirrored on a ball.
void WindowReflection(Canvas& c, Vec2 at, float size, float degrees, float opacity) {
    c.Save();
    c.Translate(at);
    c.Rotate(degrees);
    c.Scale(size / 40.f, size / 40.f);
    Color glass = palette::White.WithAlpha(opacity);
    for (auto [x, y] : {std::pair{-21.f, -23.f}, {2.f, -21.f}, {-19.f, 1.f}, {3.f, 2.f}}) {
        Path pane;
        pane.MoveTo({x, y + 2.f}).QuadTo({x + 9.f, y - 2.f}, {x + 19.f, y}).LineTo({x + 18.f, y + 19.f});
        pane.QuadTo({x + 9.f, y + 17.f}, {x + 1.f, y + 20.f}).Close();
        c.Fill(pane, Paint::Linear({x, y}, {x + 19.f, y + 20.f}, glass, glass.WithAlpha(opacity * 0.45f)));
    }
    c.Restore();
}

float HalfWidth(const ShapeArt& s) { return (OnOutline(s, 0.f).x - OnOutline(s, 180.f).x) * 0.5f; }

}  // namespace

void DrawRtxInside(Canvas& c, const ShapeArt& shape, const PofoLook& look) {
    float half = HalfWidth(shape);
    Vec2 bottom = OnOutline(shape, 90.f);
    Vec2 top = OnOutline(shape, -90.f);
    float dim = look.black ? 0.55f : 1.f;
    // Occlusion where the body meets the floor, with the floor mirrored just above it.
    Vec2 seat{bottom.x, bottom.y + 6.f};
    c.Fill(Path::Ellipse(seat, {half, 60.f}),
           Paint::Radial(seat, {half, 60.f}, {{0.f, look.outline.WithAlpha(0.5f)}, {0.55f, kFloor.WithAlpha(0.3f * dim)}, {1.f, kFloor.WithAlpha(0.f)}}));
    // Rim light on the shadow side: a ring of light centred up towards the key light, so
    // only the far edge of the body reaches it.
    float tall = (bottom.y - top.y) * 0.5f;
    Vec2 from{shape.center.x - half * 0.3f, (top.y + bottom.y) * 0.5f - tall * 0.3f};
    Vec2 r{half * 1.42f, tall * 1.42f};
    Color rim = kRim.WithAlpha(0.75f * dim);
    c.Fill(Path::Ellipse(from, r), Paint::Radial(from, r, {{0.f, rim.WithAlpha(0.f)}, {0.84f, rim.WithAlpha(0.f)}, {0.93f, rim}, {1.f, rim.WithAlpha(0.f)}}));
}

void DrawRtxOnTop(Canvas& c, const ShapeArt& shape, const PofoLook& look) {
    float half = HalfWidth(shape);
    Vec2 top = OnOutline(shape, -90.f);
    float dim = look.black ? 0.55f : 1.f;
    // Mirrored window up on the lit side, and a second, dimmer one low on the rim.
    WindowReflection(c, Lerp(shape.center, top, 0.55f) + Vec2{-half * 0.46f, 0.f}, half * 0.2f, -18.f, 0.7f * dim);
    WindowReflection(c, OnOutline(shape, 30.f, -34.f), half * 0.09f, 40.f, 0.4f * dim);
    // Hard specular highlights.
    Vec2 spec = OnOutline(shape, -70.f, -30.f);
    c.Fill(Path::Ellipse(spec, {12.f, 8.f}), palette::White);
    c.Fill(Sparkle(spec, 26.f), palette::White.WithAlpha(0.9f));
    c.Fill(Path::Circle(OnOutline(shape, 10.f, -22.f), 5.f), palette::White.WithAlpha(0.9f));
}

void DrawRtxEye(Canvas& c, Vec2 center, Vec2 radii) {
    c.PushClip(Path::Ellipse(center, radii));
    // The room's window in the eye, and a glint of floor light underneath.
    WindowReflection(c, {center.x - radii.x * 0.3f, center.y - radii.y * 0.28f}, radii.x * 0.32f, -10.f, 0.55f);
    c.Stroke(Path().ArcTo(center, {radii.x * 0.86f, radii.y * 0.86f}, 30.f, 150.f), 5.f, Color::Hex(0xBFE8FF, 0.6f));
    c.PopClip();
}

}  // namespace pofo::art
