// The stages of the event, drawn to be seen in depth under a perspective camera.
#include <cmath>
#include <random>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/event/EventArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// An empty input list that the macro near the end passes to each drawing defined through it.
const std::vector<engine::DrawingInput> kNoWorldInputs;

// The puffs and the flat body join in one path, so the caller's translucent fill covers the cloud
// once instead of building up where four shapes overlap. With r = 10 the body runs from 17 left of
// c to 18 right of it, and the lowest edge lies 10 below c.
Path Cloud(Vec2 c, float r) {
    Path p;
    p.Append(Path::Circle(c, r));
    p.Append(Path::Circle({c.x - r * 1.1f, c.y + r * 0.3f}, r * 0.7f));
    p.Append(Path::Circle({c.x + r * 1.2f, c.y + r * 0.25f}, r * 0.75f));
    p.Append(Path::RoundedRect({c.x - r * 1.7f, c.y + r * 0.1f, r * 3.5f, r * 0.85f}, r * 0.4f));
    return p;
}

// High painted walls with a sky and clouds on them, as around an indoor field.
void FieldBackdropDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, {{0.f, Color::Hex(0x5FA8E8)}, {0.7f, Color::Hex(0xA9D6F5)}, {1.f, Color::Hex(0xD9EEF8)}}));
    // The fixed seed repeats the same sky each time the routine runs. Each cloud takes three
    // numbers in the order x, y, radius, so an extra draw inside the loop would move the clouds
    // after it.
    std::mt19937 rng(82);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 14; ++i) {
        // Cloud centres stay between 8 and 63 percent of the height. The largest radius is 7.5
        // percent, so the lowest cloud ends near 70 percent, well above the skirting.
        const Vec2 p{u(rng) * a.x, a.y * (0.08f + u(rng) * 0.55f)};
        const float r = a.y * (0.03f + u(rng) * 0.045f);
        c.Fill(Cloud(p, r), palette::White.WithAlpha(0.85f));
    }
    // The seams of the wall panels and the skirting where the wall meets the sand.
    for (float x = a.x * 0.08f; x < a.x; x += a.x * 0.125f)
        c.Fill(Path::Rect({x, 0, a.x * 0.004f, a.y}), Color::Hex(0x3C6FA0, 0.18f));
    // Painted after the full-height seams, so that the opaque skirting hides their lower ends.
    c.Fill(Path::Rect({0, a.y * 0.86f, a.x, a.y * 0.14f}), Paint::Linear({0, a.y * 0.86f}, {0, a.y}, Color::Hex(0xC9A36A), Color::Hex(0xB08450)));
    // A dark strip from 85.5 to 86.7 percent of the height, laid across the join at 86 so that the
    // wall and the skirting do not meet in a bare edge.
    c.Fill(Path::Rect({0, a.y * 0.855f, a.x, a.y * 0.012f}), Color::Hex(0x6E5A3C, 0.6f));
}

void FieldGroundDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, Color::Hex(0xE2C08A), Color::Hex(0xD3A86C)));
    // A seed of its own keeps the grains in the same places whenever the ground is drawn again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 260; ++i) {
        const Vec2 p{u(rng) * a.x, u(rng) * a.y};
        // Grains have radii of 0.4 to 1.4 percent of the width and 0.1 to 0.4 percent of the
        // height. About half are darker than the sand and half lighter, and the half alpha lets
        // the ground gradient show through them.
        c.Fill(Path::Ellipse(p, {a.x * (0.004f + u(rng) * 0.01f), a.y * (0.001f + u(rng) * 0.003f)}),
               Color::Hex(u(rng) < 0.5f ? 0xB8894F : 0xF2D9A8, 0.5f));
    }
    // Rake lines along the walk.
    for (float x = a.x * 0.1f; x < a.x; x += a.x * 0.1f)
        c.Fill(Path::Rect({x, 0, a.x * 0.003f, a.y}), Color::Hex(0xA77C45, 0.25f));
}

void FinishLineDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Color::Hex(0xE8213F));
    // A pale band from 15 to 27 percent of the depth, see-through enough that the red below turns
    // it pink.
    c.Fill(Path::Rect({0, a.y * 0.15f, a.x, a.y * 0.12f}), palette::White.WithAlpha(0.55f));
}

// The doll, 400 x 800: a giant girl in an orange pinafore with black pigtails.
void DollCommon(Canvas& c, bool face) {
    // The body is painted from back to front: shadow, legs, shirt, dress, arms. DollHead has to
    // follow on the same canvas, since nothing here draws the head.
    GroundShadow(c, {200, 780}, {150, 18}, 0.35f);
    // Legs and shoes.
    for (float x : {150.f, 250.f}) {
        // The gradient runs across the leg, not down it, which shades it like a round column.
        c.Fill(Path::RoundedRect({x - 22, 560, 44, 200}, 18), Paint::Linear({x - 22, 0}, {x + 22, 0}, Color::Hex(0xF7D7B5), Color::Hex(0xE2B48A)));
        c.Fill(Path::RoundedRect({x - 34, 730, 68, 44}, 20), Color::Hex(0x2B1F2E));
        c.Fill(Path::RoundedRect({x - 22, 560, 44, 60}, 14), palette::White);  // socks
    }
    // Pinafore dress over a yellow shirt.
    Path shirt = RoundedPolygon({{110, 300}, {290, 300}, {330, 430}, {70, 430}}, 30);
    c.Fill(shirt, Paint::Linear({0, 300}, {0, 430}, Color::Hex(0xFFD84A), Color::Hex(0xF0B32C)));
    // Narrower than the shirt at the top, so the yellow stays visible at the shoulders and sides.
    // The hem at 590 also covers the tops of the legs, which start at 560.
    Path dress = RoundedPolygon({{120, 330}, {280, 330}, {345, 590}, {55, 590}}, 26);
    c.Shadow(dress, Color{0, 0, 0, 0.25f}, 10, {0, 6});
    c.Fill(dress, Paint::Linear({0, 330}, {0, 590}, Color::Hex(0xFF8A2A), Color::Hex(0xD9561A)));
    c.Stroke(dress, 5, Color::Hex(0x8A3410));
    // Arms.
    for (float s : {-1.f, 1.f}) {
        // s mirrors the arm about the doll's middle at x = 200: -1 gives 60 to 104 and 1 gives 296
        // to 340.
        Path arm = Path::RoundedRect({200 + s * 118 - 22, 320, 44, 190}, 20);
        c.Fill(arm, Paint::Linear({0, 320}, {0, 510}, Color::Hex(0xF7D7B5), Color::Hex(0xE2B48A)));
    }
    (void)face;
}

// Draws the head as seen from behind or from the front, over the same pigtails and outline. The
// pigtails go first so that the head covers their inner edges.
void DollHead(Canvas& c, bool face) {
    // Pigtails.
    for (float s : {-1.f, 1.f}) {
        c.Fill(Path::Ellipse({200 + s * 118, 250}, {38, 62}), Color::Hex(0x1D1420));
        c.Fill(Path::Circle({200 + s * 100, 198}, 20), Color::Hex(0xFF5A7A));
    }
    Path head = Path::Circle({200, 170}, 118);
    c.Shadow(head, Color{0, 0, 0, 0.3f}, 12, {0, 8});
    // From behind, the whole circle is hair with a shine on it, and the return keeps the skin,
    // fringe and eyes from being painted.
    if (!face) {
        c.Fill(head, Paint::Radial({170, 120}, 150, Color::Hex(0x3A2A3E), Color::Hex(0x150E18)));
        Gloss(c, {160, 105}, {40, 22}, -25, 0.35f);
        return;
    }
    c.Fill(head, Paint::Radial({175, 140}, 150, Color::Hex(0xFBE3CB), Color::Hex(0xE7B994)));
    // Fringe.
    Path fringe;
    // The fringe starts and ends at x = 82 and 318, the full width of the head circle (200 plus or
    // minus 118). Its top reaches 50, just above the head's top at 52, so no skin shows over the
    // hair, while the lower edge rises to 112 in the middle to bare the forehead.
    fringe.MoveTo({82, 150}).QuadTo({90, 40}, {200, 50}).QuadTo({310, 40}, {318, 150}).QuadTo({260, 100}, {200, 112}).QuadTo({140, 100}, {82, 150}).Close();
    c.Fill(fringe, Color::Hex(0x1D1420));
    // Wide staring eyes that glow red: she is watching.
    for (float s : {-1.f, 1.f}) {
        const Vec2 e{200 + s * 45, 178};
        c.Fill(Path::Ellipse(e, {30, 34}), palette::White);
        // Iris and pupil share a centre 3 units below that of the white, so they must be moved
        // together.
        c.Fill(Path::Circle({e.x, e.y + 3}, 19), Paint::Radial({e.x, e.y}, 19, Color::Hex(0xFF3B3B), Color::Hex(0x7A0A12)));
        c.Fill(Path::Circle({e.x, e.y + 3}, 8), Color::Hex(0x120608));
        // The offset is not multiplied by s: both highlights sit up and to the left, as if lit by
        // one lamp.
        c.Fill(Path::Circle({e.x - 7, e.y - 6}, 5), palette::White);
        // The outline comes last so that the iris and the white cannot paint over its inner half.
        c.Stroke(Path::Ellipse(e, {30, 34}), 4, Color::Hex(0x2B1F2E));
    }
    c.Fill(Path::Ellipse({150, 222}, {18, 9}), Color::Hex(0xFF7A8A, 0.45f));
    c.Fill(Path::Ellipse({250, 222}, {18, 9}), Color::Hex(0xFF7A8A, 0.45f));
    c.Fill(Path::RoundedRect({186, 232, 28, 10}, 5), Color::Hex(0xB3404A));
}

// The back and face drawings share one body and one size, so swapping one for the other changes
// the head alone and the doll seems to turn it.
void DollBackDraw(Canvas& c, const Material&, Vec2) {
    DollCommon(c, false);
    DollHead(c, false);
}
void DollFaceDraw(Canvas& c, const Material&, Vec2) {
    DollCommon(c, true);
    DollHead(c, true);
}

void TreeDraw(Canvas& c, const Material&, Vec2) {
    GroundShadow(c, {300, 780}, {200, 20}, 0.3f);
    // The outline goes up the right side, out along the right limb, down to the fork at (300,
    // 340), out along the left limb and back to the base. The branches below start around that
    // fork, so their ends merge with the wood.
    Path trunk = RoundedPolygon({{270, 780}, {330, 780}, {318, 380}, {390, 250}, {370, 240}, {300, 340}, {230, 230}, {210, 245}, {284, 380}}, 14);
    c.Fill(trunk, Paint::Linear({230, 0}, {390, 0}, Color::Hex(0x5A3C28), Color::Hex(0x3A2416)));
    // A bare, twisted crown: a dead tree behind the doll.
    for (auto [from, to] : std::vector<std::pair<Vec2, Vec2>>{{{300, 330}, {140, 120}}, {{320, 300}, {480, 110}}, {{300, 300}, {300, 60}}, {{360, 260}, {520, 230}}, {{250, 260}, {80, 230}}})
        c.Stroke(Path().MoveTo(from).QuadTo({(from.x + to.x) * 0.5f + 30, (from.y + to.y) * 0.5f}, to), 16, Color::Hex(0x3A2416));
}

// A guard, 300 x 700: red jumpsuit, black hood, a mask with a white shape.
void Guard(Canvas& c, bool aiming) {
    GroundShadow(c, {150, 690}, {100, 14}, 0.35f);
    // The point at (150, 520) is the crotch: it cuts up between the feet at 680 and splits a
    // single outline into two legs.
    Path suit = RoundedPolygon({{80, 220}, {220, 220}, {250, 470}, {225, 680}, {165, 680}, {150, 520}, {135, 680}, {75, 680}, {50, 470}}, 24);
    c.Shadow(suit, Color{0, 0, 0, 0.3f}, 10, {0, 6});
    c.Fill(suit, Paint::Linear({0, 220}, {0, 680}, Color::Hex(0xF0386B), Color::Hex(0xB01848)));
    c.Stroke(suit, 5, Color::Hex(0x6A0A26));
    c.Fill(Path::RoundedRect({60, 440, 180, 22}, 8), Color::Hex(0x2B1F2E));  // belt
    // The hood reaches down to y = 236, past the suit's top at 220, so painting it after the suit
    // closes the neck without a gap.
    Path hood = Path::Circle({150, 150}, 86);
    c.Fill(hood, Paint::Radial({130, 120}, 100, Color::Hex(0xE0306A), Color::Hex(0x9A1240)));
    Path mask = Path::Ellipse({150, 158}, {58, 66});
    c.Fill(mask, Paint::Radial({135, 140}, 80, Color::Hex(0x2E2A33), Color::Hex(0x0C0A0E)));
    Gloss(c, {130, 128}, {20, 12}, -20, 0.4f);
    c.Stroke(Path::Circle({150, 162}, 24), 7, palette::White);  // the shape of its rank
    // At rest the arms hang at the sides and the drawing ends here. The aiming pose has different
    // arms, painted further down, so the two pairs are never drawn together.
    if (!aiming) {
        c.Fill(Path::RoundedRect({58, 250, 36, 200}, 16), Color::Hex(0xD02A5C));
        c.Fill(Path::RoundedRect({206, 250, 36, 200}, 16), Color::Hex(0xD02A5C));
        return;
    }
    // Rifle raised across the chest, pointing to the field.
    c.Fill(Path::RoundedRect({30, 300, 240, 34}, 10), Color::Hex(0x1A1A1E));
    // The barrel starts 20 units inside the rifle's body, so no gap opens at the joint, and it
    // ends at 298, just within the 300 units of the drawing's width.
    c.Fill(Path::RoundedRect({250, 306, 48, 16}, 6), Color::Hex(0x2A2A30));
    c.Fill(Path::RoundedRect({100, 330, 30, 60}, 8), Color::Hex(0x1A1A1E));
    // Both sleeves are painted after the rifle and overlap it, which makes the guard hold the
    // weapon instead of standing behind it.
    c.Fill(Path::RoundedRect({60, 270, 60, 60}, 24), Color::Hex(0xD02A5C));
    c.Fill(Path::RoundedRect({170, 280, 60, 56}, 24), Color::Hex(0xD02A5C));
}
// A drawing routine has a fixed signature with no room for a pose, so each pose gets a small
// wrapper that picks the flag.
void GuardIdleDraw(Canvas& c, const Material&, Vec2) { Guard(c, false); }
void GuardAimDraw(Canvas& c, const Material&, Vec2) { Guard(c, true); }

void MuzzleFlashDraw(Canvas& c, const Material&, Vec2) {
    // The glow's gradient has the same radius as its circle and reaches zero alpha there, so the
    // flash has no hard rim. The star and the white core go on top, each smaller than the layer
    // before.
    c.Fill(Path::Circle({100, 100}, 90), Paint::Radial({100, 100}, 90, Color::Hex(0xFFF6C0, 0.9f), Color::Hex(0xFF8A20, 0.f)));
    c.Fill(Path::Star({100, 100}, 80, 22, 7, 10), Color::Hex(0xFFE27A));
    c.Fill(Path::Circle({100, 100}, 22), palette::White);
}

// The hall under the bridge: black depth, rows of far lamps and a cold fog.
void VoidBackdropDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, {{0.f, Color::Hex(0x05040A)}, {0.5f, Color::Hex(0x120E26)}, {1.f, Color::Hex(0x02020A)}}));
    std::mt19937 rng(83);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // Rows of far lamps along the hall's walls, near the horizon.
    for (int row = 0; row < 6; ++row) {
        // Rows run from 4 percent of the height down to 21.5 percent for row 5. Lower rows also
        // have larger lamps, up to 2.75 times, set further apart, so they look nearer than the top
        // ones.
        const float y = a.y * (0.04f + row * 0.035f);
        // A random start of up to 40 units keeps the rows from lining up in columns. It is the
        // only number drawn for each row.
        for (float x = u(rng) * 40; x < a.x; x += a.x * (0.018f + row * 0.004f)) {
            const float r = a.y * 0.0022f * (1.f + row * 0.35f);
            // The faint halo is three times as wide as the lamp and goes first, leaving the bright
            // core on top.
            c.Fill(Path::Circle({x, y}, r * 3), Color::Hex(0xFFD88A, 0.12f));
            c.Fill(Path::Circle({x, y}, r), Color::Hex(0xFFE9B8, 0.8f));
        }
    }
    // The gradient has the same radii as the ellipse, so the fog fades to nothing at its upper and
    // lower rims. It is wider than the hall, 70 percent of the width to each side of the middle,
    // so it runs out past both walls.
    c.Fill(Path::Ellipse({a.x * 0.5f, a.y * 0.62f}, {a.x * 0.7f, a.y * 0.14f}), Paint::Radial({a.x * 0.5f, a.y * 0.62f}, {a.x * 0.7f, a.y * 0.14f}, {{0.f, Color::Hex(0x6A7BD8, 0.35f)}, {1.f, Color::Hex(0x6A7BD8, 0.f)}}));
    // Far below, the floor of the hall glows faintly through the fog.
    c.Fill(Path::Rect({0, a.y * 0.8f, a.x, a.y * 0.2f}), Paint::Linear({0, a.y * 0.8f}, {0, a.y}, Color::Hex(0x1A1030, 0.f), Color::Hex(0x3A1A40, 0.8f)));
}

void GlassPanelDraw(Canvas& c, const Material&, Vec2 a) {
    // The 4 percent margin leaves room for the outline, which is centred on the pane's edge and so
    // reaches 2 percent of the width beyond it.
    const RectF r{a.x * 0.04f, a.y * 0.04f, a.x * 0.92f, a.y * 0.92f};
    Path pane = Path::RoundedRect(r, a.x * 0.05f);
    // Every stop is translucent, so what lies behind the pane shows through.
    c.Fill(pane, Paint::Linear({0, r.y}, {a.x, r.Bottom()}, {{0.f, Color::Hex(0xBFF4FF, 0.55f)}, {0.5f, Color::Hex(0x6FD3F0, 0.35f)}, {1.f, Color::Hex(0x9BE8FF, 0.6f)}}));
    c.Stroke(pane, a.x * 0.04f, Color::Hex(0xE6FBFF, 0.95f));
    c.Fill(Path::Polygon({{r.x + r.w * 0.12f, r.y + r.h * 0.1f}, {r.x + r.w * 0.32f, r.y + r.h * 0.1f}, {r.x + r.w * 0.12f, r.y + r.h * 0.6f}}), palette::White.WithAlpha(0.55f));
    // A slanted streak 8 percent of the pane wide: its left edge goes from 50 percent at the top
    // to 12 percent at the bottom, which reads as a reflection.
    c.Fill(Path::Polygon({{r.x + r.w * 0.5f, r.y + r.h * 0.1f}, {r.x + r.w * 0.58f, r.y + r.h * 0.1f}, {r.x + r.w * 0.2f, r.y + r.h * 0.9f}, {r.x + r.w * 0.12f, r.y + r.h * 0.9f}}), palette::White.WithAlpha(0.3f));
}

void BridgeBeamDraw(Canvas& c, const Material&, Vec2 a) {
    // Dark at both edges and light in the middle, so a flat strip looks like a rounded beam.
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {a.x, 0}, {{0.f, Color::Hex(0x2A2A34)}, {0.5f, Color::Hex(0x8A8A9E)}, {1.f, Color::Hex(0x2A2A34)}}));
    // The studs are spaced by the beam's width, not its length, so a longer beam gets more of them
    // at the same pitch. A beam 20 wide has them at 0, 60, 120 and so on.
    for (float y = 0; y < a.y; y += a.x * 3.f) c.Fill(Path::Circle({a.x * 0.5f, y}, a.x * 0.25f), Color::Hex(0xC8C8D8));
}

void PlatformDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, Color::Hex(0x4A3A5E), Color::Hex(0x2A2038)));
    // Plank joints at 10, 30, 50, 70 and 90 percent, which keeps them clear of the yellow edge
    // bands in the first and last 4 percent.
    for (float y = a.y * 0.1f; y < a.y; y += a.y * 0.2f) c.Fill(Path::Rect({0, y, a.x, a.y * 0.02f}), Color::Hex(0x000000, 0.3f));
    c.Fill(Path::Rect({0, 0, a.x, a.y * 0.04f}), Color::Hex(0xFFD84A));
    c.Fill(Path::Rect({0, a.y * 0.96f, a.x, a.y * 0.04f}), Color::Hex(0xFFD84A));
}

// The round hall of the mingle: striped circus walls under warm lamps.
void RoomBackdropDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, {{0.f, Color::Hex(0x2A0E3A)}, {0.45f, Color::Hex(0x5A1E5E)}, {1.f, Color::Hex(0x8A2E4E)}}));
    for (float x = 0; x < a.x; x += a.x * 0.05f) {
        // Each stripe narrows from 2.5 percent of the width to 0.5 and is drawn in to a fifth of
        // its distance from the middle. The stripe at x = 0 ends at 40 percent of the width, so
        // together they look like a tent roof running away from the viewer.
        Path stripe = Path::Polygon({{x, 0}, {x + a.x * 0.025f, 0}, {a.x * 0.5f + (x - a.x * 0.5f) * 0.2f + a.x * 0.005f, a.y * 0.35f}, {a.x * 0.5f + (x - a.x * 0.5f) * 0.2f, a.y * 0.35f}});
        c.Fill(stripe, Color::Hex(0xFF5A8A, 0.35f));
    }
    for (float x = a.x * 0.04f; x < a.x; x += a.x * 0.08f) {
        // The lamps hang at 36 percent of the height, just under the stripes' ends at 35.
        c.Fill(Path::Circle({x, a.y * 0.36f}, a.y * 0.03f), Color::Hex(0xFFE08A, 0.18f));
        c.Fill(Path::Circle({x, a.y * 0.36f}, a.y * 0.01f), Color::Hex(0xFFF2C8));
    }
}

void RoomFloorDraw(Canvas& c, const Material&, Vec2 a) {
    const Vec2 m{a.x * 0.5f, a.y * 0.5f};
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Color::Hex(0x3A1A4A));
    // Sixteen wedges of 22.5 degrees close the circle. The number must stay even, or two wedges of
    // the same colour would meet where the last one joins the first.
    for (int i = 0; i < 16; ++i) {
        const float a0 = i * 22.5f * 3.14159f / 180.f, a1 = (i + 1) * 22.5f * 3.14159f / 180.f;
        // The longer side as radius carries the wedges past the corners: on a square floor a
        // corner is only about 0.71 of a side from the middle.
        const float r = std::max(a.x, a.y);
        c.Fill(Path::Polygon({m, {m.x + r * std::cos(a0), m.y + r * std::sin(a0)}, {m.x + r * std::cos(a1), m.y + r * std::sin(a1)}}),
               i % 2 ? Color::Hex(0xF2C14E) : Color::Hex(0xE8475F));
    }
    c.Fill(Path::Circle(m, std::min(a.x, a.y) * 0.16f), Color::Hex(0xFFF1D0));
    // Darkens the floor towards its edges. The middle of an edge is at 0.5 / 0.6 = 0.83 of the
    // gradient, which gives an alpha of about 0.46.
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Radial(m, {a.x * 0.6f, a.y * 0.6f}, {{0.f, Color::Hex(0x000000, 0.f)}, {1.f, Color::Hex(0x000000, 0.55f)}}));
}

void DoorFrameDraw(Canvas& c, const Material&, Vec2) {
    // 400 x 600: a wall piece with an arch and a lamp above the door.
    c.Fill(Path::Rect({0, 0, 400, 600}), Paint::Linear({0, 0}, {0, 600}, Color::Hex(0xF4E2C8), Color::Hex(0xD8B890)));
    c.Fill(Path::Rect({0, 0, 400, 40}), Color::Hex(0xB0305A));
    c.Fill(Path::Rect({0, 560, 400, 40}), Color::Hex(0x6A2A3A));
    // The opening is 260 wide and its top is at 230 - 130 = 100, which leaves room for the lamp,
    // whose lower edge is at 92. It is painted after the bottom band so that the doorway cuts
    // through to the ground.
    Path arch = Path().MoveTo({70, 600}).LineTo({70, 230}).ArcTo({200, 230}, {130, 130}, 180, 360).LineTo({330, 600}).Close();
    c.Fill(arch, Color::Hex(0x140A18));
    c.Stroke(arch, 14, Color::Hex(0x8A5A3A));
    c.Fill(Path::Circle({200, 70}, 22), Paint::Radial({200, 70}, 22, Color::Hex(0xFFF6C8), Color::Hex(0xFFB84A)));
}

void DoorLeafDraw(Canvas& c, const Material&, Vec2) {
    // 200 x 520, white so the door's colour tints it.
    Path leaf = Path::RoundedRect({6, 6, 188, 508}, 16);
    // Neutral greys keep their light and shade under any tint. The yellow knob takes the tint as
    // well.
    c.Fill(leaf, Paint::Linear({0, 0}, {200, 0}, Color::Hex(0xFFFFFF), Color::Hex(0xC8C8C8)));
    c.Stroke(leaf, 8, Color::Hex(0x555555));
    c.Stroke(Path::RoundedRect({30, 40, 140, 190}, 12), 6, Color::Hex(0x777777));
    c.Stroke(Path::RoundedRect({30, 280, 140, 190}, 12), 6, Color::Hex(0x777777));
    c.Fill(Path::Circle({170, 270}, 10), Color::Hex(0xFFD84A));
}

void CarouselDraw(Canvas& c, const Material&, Vec2) {
    // 600 x 700: the spinning platform's canopy and pole at the centre of the hall.
    GroundShadow(c, {300, 680}, {260, 24}, 0.4f);
    // The pole is longer than what is seen of it: the canopy hides it above 190 and the base hides
    // it from 600 down.
    c.Fill(Path::RoundedRect({285, 150, 30, 520}, 12), Paint::Linear({285, 0}, {315, 0}, Color::Hex(0xFFE9A8), Color::Hex(0xC98A12)));
    Path canopy = Path().MoveTo({40, 190}).LineTo({300, 40}).LineTo({560, 190}).Close();
    c.Fill(canopy, Paint::Linear({0, 40}, {0, 190}, Color::Hex(0xFF6A8A), Color::Hex(0xC0244A)));
    for (int i = 0; i < 6; ++i) {
        // Six stripes at a pitch of 86.7 units, each half a pitch wide, so red and pale bands of
        // equal width alternate along the rim. All of them meet at the tip (300, 40).
        const float x = 40 + i * (520.f / 6.f);
        c.Fill(Path::Polygon({{x, 190}, {x + 520.f / 12.f, 190}, {300, 40}}), palette::White.WithAlpha(0.35f));
    }
    // Balls along the canopy's rim, centred at 55, 125 and so on up to 545, painted over its lower
    // edge.
    for (int i = 0; i < 8; ++i) c.Fill(Path::Circle({55 + i * 70.f, 200}, 22), i % 2 ? Color::Hex(0xFFD84A) : Color::Hex(0xFF6A8A));
    Path base = Path::Ellipse({300, 640}, {270, 40});
    c.Fill(base, Paint::Linear({0, 600}, {0, 680}, Color::Hex(0xFFD84A), Color::Hex(0xB07A10)));
    c.Stroke(base, 5, Color::Hex(0x7A4A0A));
}

void PodiumBackdropDraw(Canvas& c, const Material&, Vec2 a) {
    c.Fill(Path::Rect({0, 0, a.x, a.y}), Paint::Linear({0, 0}, {0, a.y}, {{0.f, Color::Hex(0x1A0A2E)}, {0.6f, Color::Hex(0x4A1A6A)}, {1.f, Color::Hex(0xC04A8A)}}));
    const Vec2 m{a.x * 0.5f, a.y * 0.9f};
    for (int i = 0; i < 18; ++i) {
        // Rays 4 degrees wide, one every 10 degrees: 5 to 9, 15 to 19, up to 175 to 179.
        // Subtracting the cosine and sine below makes angle 0 point left and 90 straight up, so
        // the fan opens above m.
        const float t0 = (i * 10.f + 5) * 3.14159f / 180.f, t1 = t0 + 4.f * 3.14159f / 180.f;
        const float r = a.x;
        c.Fill(Path::Polygon({m, {m.x - r * std::cos(t0), m.y - r * std::sin(t0)}, {m.x - r * std::cos(t1), m.y - r * std::sin(t1)}}), Color::Hex(0xFFE08A, 0.12f));
    }
    std::mt19937 rng(84);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // Sparkles stay in the upper 70 percent, and the fixed seed leaves the same pattern on every
    // run.
    for (int i = 0; i < 24; ++i) c.Fill(Sparkle({u(rng) * a.x, u(rng) * a.y * 0.7f}, a.y * (0.008f + u(rng) * 0.012f)), palette::GoldLight.WithAlpha(0.8f));
}

void PodiumDraw(Canvas& c, const Material&, Vec2) {
    // 600 x 300.
    Path top = Path::Ellipse({300, 60}, {280, 50});
    // The arc from 180 to 0 bulges downwards and touches the drawing's lower edge at 300, giving
    // the drum a rounded front. The straight line that closes the path at y = 60 is hidden by the
    // top ellipse, so the body has to be painted first.
    Path body = Path().MoveTo({20, 60}).LineTo({20, 250}).ArcTo({300, 250}, {280, 50}, 180, 0).LineTo({580, 60}).Close();
    c.Fill(body, Paint::Linear({20, 0}, {580, 0}, {{0.f, palette::GoldDark}, {0.4f, palette::Gold}, {1.f, palette::GoldEdge}}));
    c.Fill(top, Paint::Radial({260, 50}, 280, palette::GoldLight, palette::Gold));
    c.Stroke(top, 6, palette::GoldEdge);
    Gloss(c, {200, 150}, {40, 70}, 0, 0.35f);
}

}  // namespace

// Each use defines an accessor whose drawing is built on the first call and kept, so later calls
// return a reference to the same object.
#define POFO_EVENT_DRAWING(Fn, Name, W, H, Routine)                         \
    const engine::Drawing& Fn() {                                           \
        static const engine::Drawing d{Name, {W, H}, Routine, kNoWorldInputs};   \
        return d;                                                           \
    }

// Zero sizes go with routines that work in fractions of the area they are given. Those with a size
// use fixed coordinates, so the size here must agree with the numbers in the routine: the doll is
// laid out in 400 x 800.
POFO_EVENT_DRAWING(FieldBackdrop, "event/field-backdrop", 0.f, 0.f, FieldBackdropDraw)
POFO_EVENT_DRAWING(FieldGround, "event/field-ground", 0.f, 0.f, FieldGroundDraw)
POFO_EVENT_DRAWING(FinishLine, "event/finish-line", 0.f, 0.f, FinishLineDraw)
POFO_EVENT_DRAWING(DollBack, "event/doll-back", 400.f, 800.f, DollBackDraw)
POFO_EVENT_DRAWING(DollFace, "event/doll-face", 400.f, 800.f, DollFaceDraw)
POFO_EVENT_DRAWING(FieldTree, "event/tree", 600.f, 800.f, TreeDraw)
POFO_EVENT_DRAWING(GuardIdle, "event/guard-idle", 300.f, 700.f, GuardIdleDraw)
POFO_EVENT_DRAWING(GuardAim, "event/guard-aim", 300.f, 700.f, GuardAimDraw)
POFO_EVENT_DRAWING(MuzzleFlash, "event/muzzle-flash", 200.f, 200.f, MuzzleFlashDraw)
POFO_EVENT_DRAWING(VoidBackdrop, "event/void-backdrop", 0.f, 0.f, VoidBackdropDraw)
POFO_EVENT_DRAWING(GlassPanel, "event/glass-panel", 0.f, 0.f, GlassPanelDraw)
POFO_EVENT_DRAWING(BridgeBeam, "event/bridge-beam", 0.f, 0.f, BridgeBeamDraw)
POFO_EVENT_DRAWING(BridgePlatform, "event/bridge-platform", 0.f, 0.f, PlatformDraw)
POFO_EVENT_DRAWING(RoomBackdrop, "event/room-backdrop", 0.f, 0.f, RoomBackdropDraw)
POFO_EVENT_DRAWING(RoomFloor, "event/room-floor", 0.f, 0.f, RoomFloorDraw)
POFO_EVENT_DRAWING(DoorFrame, "event/door-frame", 400.f, 600.f, DoorFrameDraw)
POFO_EVENT_DRAWING(DoorLeaf, "event/door-leaf", 200.f, 520.f, DoorLeafDraw)
POFO_EVENT_DRAWING(Carousel, "event/carousel", 600.f, 700.f, CarouselDraw)
POFO_EVENT_DRAWING(PodiumBackdrop, "event/podium-backdrop", 0.f, 0.f, PodiumBackdropDraw)
POFO_EVENT_DRAWING(Podium, "event/podium", 600.f, 300.f, PodiumDraw)

#undef POFO_EVENT_DRAWING

}  // namespace pofo::art
