/*
 * Paints the room behind the game on a tall 1080 by 1920 canvas, from back to front: wall, window,
 * curtains, pictures, floor and plant, then the tints over everything. Room reads the colors and
 * the night keyword from the material and passes them to the helpers, which know nothing of the
 * material. The helpers share only the canvas and the constants for its size and the window. Since
 * later paint covers earlier paint, the order of the calls in Room is the depth order.
 * RoomBackground wraps it all in one drawing together with the names of its inputs.
 */
#include "game/art/RoomArt.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kW = 1080.f, kH = 1920.f;
// Outer edge of the window frame. Sky, Window and the sill follow it, but the rod and curtains
// have positions of their own and must be moved by hand.
constexpr RectF kWindow{300.f, 330.f, 480.f, 540.f};

// All shades come from the one wall color, so a new wallpaper needs no other values.
void Wall(Canvas& c, const Color& wall) {
    c.Fill(Path::Rect({0.f, 0.f, kW, kRoomFloorTop}), Paint::Linear({0.f, 0.f}, {0.f, kRoomFloorTop}, Shade(wall, -0.06f), wall));
    // Soft wallpaper stripes with a row of little dots between them.
    for (float x = 30.f; x < kW; x += 120.f) {
        c.Fill(Path::Rect({x, 0.f, 44.f, kRoomFloorTop}), Shade(wall, 0.28f).WithAlpha(0.45f));
    }
    for (float y = 60.f; y < kRoomFloorTop - 40.f; y += 90.f) {
        for (float x = 112.f; x < kW; x += 120.f) c.Fill(Path::Circle({x, y}, 6.f), Shade(wall, -0.08f).WithAlpha(0.6f));
    }
    // Ceiling shade.
    c.Fill(Path::Rect({0.f, 0.f, kW, 160.f}), Paint::Linear({0.f, 0.f}, {0.f, 160.f}, Color{0.3f, 0.15f, 0.2f, 0.16f}, Color{0.3f, 0.15f, 0.2f, 0.f}));
    // Chair rail with the lower wall a little darker.
    RectF lower{0.f, 980.f, kW, kRoomFloorTop - 980.f};
    // Starts at 980, behind the chair rail that covers 960 to 988, so the seam between the two
    // wall colors never shows.
    c.Fill(Path::Rect(lower), Shade(engine::ShiftHue(wall, -0.03f), -0.1f));
    // Five panels share what two margins of 30 and four gaps leave: (1080 - 60 - 112) / 5 = 181.6.
    // The last one then ends at 1050, a margin away from the edge.
    const float gap = 28.f, panelW = (kW - 2 * 30.f - 4 * gap) / 5.f;
    for (int i = 0; i < 5; ++i) {
        c.Stroke(Path::RoundedRect({30.f + i * (panelW + gap), 1016.f, panelW, 180.f}, 14.f), 6.f, Shade(wall, -0.2f).WithAlpha(0.5f));
    }
    c.Shadow(Path::Rect({0.f, 962.f, kW, 28.f}), Color{0.2f, 0.1f, 0.1f, 0.25f}, 6.f, {0.f, 6.f});
    // Runs 10 units past both sides of the canvas to keep its rounded ends out of sight.
    c.Fill(Path::RoundedRect({-10.f, 960.f, kW + 20.f, 28.f}, 8.f), Paint::Linear({0.f, 960.f}, {0.f, 988.f}, Color::Hex(0xFFFFFF), Color::Hex(0xEBDCCB)));
}

// Fills the glass with a night or day view. The inset of 28 and the corner radius of 18 are
// repeated in Window for the rim, so change them in both places.
void Sky(Canvas& c, bool night) {
    RectF glass = kWindow.Inflated(-28.f);
    Path pane = Path::RoundedRect(glass, 18.f);
    // Hills, clouds and the reflection are drawn without care for the rounded corners; this clip
    // trims them and must be popped before returning, or the window bars and everything after
    // would be cut too.
    c.PushClip(pane);
    if (night) {
        c.Fill(pane, Paint::Linear({0.f, glass.y}, {0.f, glass.Bottom()}, Color::Hex(0x1B1F4A), Color::Hex(0x4B3F8A)));
        c.Fill(Path::Circle({glass.x + 330.f, glass.y + 110.f}, 52.f), Color::Hex(0xFFF4C2));
        // A disc close to the sky's color, shifted 22 right and 14 up, covers part of the moon and
        // leaves a crescent.
        c.Fill(Path::Circle({glass.x + 352.f, glass.y + 96.f}, 48.f), Color::Hex(0x262A5C));
        // Positions are offsets from the glass corner, so the stars move with the window.
        for (auto [x, y, r] : {std::tuple{70.f, 70.f, 9.f}, {160.f, 160.f, 6.f}, {250.f, 60.f, 8.f}, {90.f, 260.f, 7.f},
                               {210.f, 300.f, 5.f}, {360.f, 270.f, 8.f}}) {
            c.Fill(Sparkle({glass.x + x, glass.y + y}, r * 1.6f), Color::Hex(0xFFF8D8));
        }
    } else {
        c.Fill(pane, Paint::Linear({0.f, glass.y}, {0.f, glass.Bottom()}, Color::Hex(0x7FCBFF), Color::Hex(0xE0F5FF)));
        c.Fill(Path::Circle({glass.x + 330.f, glass.y + 100.f}, 46.f), Paint::Radial({glass.x + 330.f, glass.y + 100.f}, 90.f,
                                                                                    Color::Hex(0xFFF2A0), Color::Hex(0xFFE066, 0.f)));
        c.Fill(Path::Circle({glass.x + 330.f, glass.y + 100.f}, 40.f), Color::Hex(0xFFE066));
        for (auto [x, y, s] : {std::tuple{110.f, 190.f, 1.f}, {300.f, 330.f, 0.8f}}) {
            // `s` scales the puffs and their offsets alike, which keeps the cloud's form. The
            // three parts are filled as one path, so the slight transparency does not build up
            // where they overlap.
            Path cloud = Path::Ellipse({glass.x + x, glass.y + y}, {80.f * s, 30.f * s});
            cloud.Append(Path::Circle({glass.x + x - 30.f * s, glass.y + y - 18.f * s}, 36.f * s));
            cloud.Append(Path::Circle({glass.x + x + 26.f * s, glass.y + y - 28.f * s}, 44.f * s));
            c.Fill(cloud, palette::White.WithAlpha(0.95f));
        }
        // Green hills far away.
        Path hills;
        hills.MoveTo({glass.x, glass.Bottom()});
        hills.LineTo({glass.x, glass.Bottom() - 70.f});
        // A quadratic curve only leans towards its control point: with the control 150 above the
        // bottom edge, the first hill crests at about 113.
        hills.QuadTo({glass.x + 120.f, glass.Bottom() - 150.f}, {glass.x + 240.f, glass.Bottom() - 80.f});
        hills.QuadTo({glass.x + 340.f, glass.Bottom() - 140.f}, {glass.Right(), glass.Bottom() - 90.f});
        hills.LineTo({glass.Right(), glass.Bottom()});
        hills.Close();
        c.Fill(hills, Paint::Linear({0.f, glass.Bottom() - 150.f}, {0.f, glass.Bottom()}, Color::Hex(0x8FDB7A), Color::Hex(0x52B052)));
    }
    // A pale reflection across the glass.
    c.Fill(Path::Polygon({{glass.x + 40.f, glass.Bottom()}, {glass.x + 200.f, glass.y}, {glass.x + 260.f, glass.y},
                          {glass.x + 100.f, glass.Bottom()}}),
           palette::White.WithAlpha(0.16f));
    c.PopClip();
}

// Paints the frame as a solid slab, puts the sky on top of it and then lays rim, bars and sill
// over the view.
void Window(Canvas& c, bool night) {
    Path frame = Path::RoundedRect(kWindow, 34.f);
    c.Shadow(frame, Color{0.25f, 0.12f, 0.12f, 0.3f}, 12.f, {0.f, 14.f});
    c.Fill(frame, Paint::Linear({0.f, kWindow.y}, {0.f, kWindow.Bottom()}, Color::Hex(0xFFFFFF), Color::Hex(0xF0E4D6)));
    c.Stroke(frame, 6.f, Color::Hex(0xD8C3AE));
    Sky(c, night);
    RectF glass = kWindow.Inflated(-28.f);
    // Has to follow Sky, so that the line covers the cut edge of the view.
    c.Stroke(Path::RoundedRect(glass, 18.f), 6.f, Color::Hex(0xD8C3AE));
    float cx = glass.Center().x, cy = glass.Center().y;
    // The bars cross at the center of the glass and hide whatever part of the sky lies behind
    // them.
    c.Fill(Path::RoundedRect({cx - 10.f, glass.y, 20.f, glass.h}, 6.f), Color::Hex(0xFBF3EA));
    c.Fill(Path::RoundedRect({glass.x, cy - 10.f, glass.w, 20.f}, 6.f), Color::Hex(0xFBF3EA));
    // Sill.
    RectF sill{kWindow.x - 40.f, kWindow.Bottom() - 12.f, kWindow.w + 80.f, 40.f};
    // The sill starts 12 units above the bottom of the frame and overlaps it, so no wall shows
    // between them.
    c.Shadow(Path::RoundedRect(sill, 14.f), Color{0.25f, 0.12f, 0.12f, 0.3f}, 8.f, {0.f, 10.f});
    c.Fill(Path::RoundedRect(sill, 14.f), Paint::Linear({0.f, sill.y}, {0.f, sill.Bottom()}, Color::Hex(0xFFFFFF), Color::Hex(0xE8D7C4)));
}

// `x` is the outer edge and `dir` the way to the window: 1 hangs the left curtain, -1 mirrors it
// for the right.
void Curtain(Canvas& c, float x, float dir) {
    // Hangs from the rod, gathered at a tie-back two thirds down.
    float top = 270.f, tie = 700.f, bottom = 930.f;
    Path p;
    p.MoveTo({x, top});
    p.LineTo({x + dir * 170.f, top});
    // The inner edge draws in from 170 units at the rod to 70 at the tie, then flares to 150. For
    // the left curtain that is from 418 to 318, which clears the glass beginning at 328.
    p.CubicTo({x + dir * 150.f, top + 200.f}, {x + dir * 60.f, tie - 80.f}, {x + dir * 70.f, tie});
    p.CubicTo({x + dir * 90.f, tie + 90.f}, {x + dir * 160.f, bottom - 60.f}, {x + dir * 150.f, bottom});
    p.QuadTo({x + dir * 75.f, bottom + 20.f}, {x, bottom});
    p.Close();
    Color cloth = Color::Hex(0xFF8FA8);
    c.Shadow(p, Color{0.3f, 0.1f, 0.15f, 0.25f}, 10.f, {dir * 8.f, 10.f});
    c.Fill(p, Paint::Linear({x, 0.f}, {x + dir * 170.f, 0.f}, Shade(cloth, -0.12f), Shade(cloth, 0.15f)));
    c.PushClip(p);
    // Each fold follows the inner edge at a fraction `k` of the width. The clip keeps the thick
    // strokes on the cloth.
    for (float k : {0.3f, 0.62f}) {
        c.Stroke(Path().MoveTo({x + dir * 170.f * k, top}).QuadTo({x + dir * 110.f * k, tie}, {x + dir * 150.f * k, bottom}), 10.f,
                 Shade(cloth, -0.2f).WithAlpha(0.45f));
    }
    c.PopClip();
    c.Stroke(p, 5.f, Color::Hex(0xC95470));
    // The second 40 is half the band's width and takes no `dir`, as a rectangle is placed by its
    // left side in both cases. The bands cover 248 to 328 and 752 to 832.
    c.Fill(Path::RoundedRect({x + dir * 40.f - 40.f, tie - 14.f, 80.f, 28.f}, 12.f), Color::Hex(0xFFD25E));
}

void Floor(Canvas& c, const Color& wood, const Color& rug) {
    RectF floor{0.f, kRoomFloorTop, kW, kH - kRoomFloorTop};
    c.Fill(Path::Rect(floor), Paint::Linear({0.f, floor.y}, {0.f, kH}, Shade(wood, 0.08f), Shade(wood, -0.12f)));
    float plank = 84.f;
    int row = 0;
    // A last row that sticks out below the canvas does no harm, so the height need not be a
    // multiple of the plank.
    for (float y = floor.y; y < kH; y += plank, ++row) {
        if (row % 2) c.Fill(Path::Rect({0.f, y, kW, plank}), Shade(wood, -0.05f).WithAlpha(0.5f));
        c.Fill(Path::Rect({0.f, y, kW, 4.f}), Shade(wood, -0.3f).WithAlpha(0.6f));
        // Joints lie 480 apart and shift by half of that from row to row: 380 and 860 on even
        // rows, 140 and 620 on odd ones.
        for (float x = row % 2 ? 140.f : 380.f; x < kW; x += 480.f) c.Fill(Path::Rect({x, y, 4.f, plank}), Shade(wood, -0.3f).WithAlpha(0.5f));
    }
    // Skirting board.
    c.Shadow(Path::Rect({0.f, kRoomFloorTop - 40.f, kW, 44.f}), Color{0.2f, 0.1f, 0.05f, 0.35f}, 8.f, {0.f, 8.f});
    // Reaches 4 units onto the floor, just enough to hide the dark line of the first plank and the
    // seam with the wall. It therefore comes after the planks.
    c.Fill(Path::Rect({0.f, kRoomFloorTop - 40.f, kW, 44.f}), Paint::Linear({0.f, kRoomFloorTop - 40.f}, {0.f, kRoomFloorTop}, Color::Hex(0xFFFFFF), Color::Hex(0xE6D6C4)));
    // Round rug under where Pofo stands.
    Vec2 center{540.f, 1560.f};
    c.Shadow(Path::Ellipse(center, {400.f, 130.f}), Color{0.2f, 0.1f, 0.05f, 0.3f}, 10.f, {0.f, 10.f});
    // The darker ellipse shows as a border, 20 units at the sides but only 14 in front and behind,
    // which makes the rug look flat on the floor.
    c.Fill(Path::Ellipse(center, {400.f, 130.f}), Shade(rug, -0.15f));
    c.Fill(Path::Ellipse(center, {380.f, 116.f}), rug);
    c.Stroke(Path::Ellipse(center, {300.f, 88.f}), 14.f, palette::White.WithAlpha(0.7f));
    c.Stroke(Path::Ellipse(center, {200.f, 56.f}), 10.f, Shade(rug, 0.3f));
}

// A small picture on the wall: a star or a heart on cream.
void Frame(Canvas& c, RectF r, const Color& motif, bool star) {
    c.Shadow(Path::RoundedRect(r, 12.f), Color{0.2f, 0.1f, 0.1f, 0.3f}, 6.f, {0.f, 8.f});
    c.Fill(Path::RoundedRect(r, 12.f), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Color::Hex(0xFFD27F), Color::Hex(0xE9A84E)));
    // An inset of 16 on all sides leaves 118 by 148 units of cream in a frame of 150 by 180, room
    // enough for either motif.
    c.Fill(Path::RoundedRect(r.Inflated(-16.f), 6.f), Color::Hex(0xFFF8EC));
    Vec2 m = r.Center();
    if (star) {
        c.Fill(Path::Star(m, 40.f, 18.f, 5, 0.f, 0.3f), motif);
    } else {
        Path heart;
        // Goes from the bottom tip up the left lobe to the notch and back down the right as a
        // mirror image. The lobes peak 35 above the center and the tip lies 34 below, so the heart
        // sits in the middle.
        heart.MoveTo({m.x, m.y + 34.f});
        heart.CubicTo({m.x - 30.f, m.y + 14.f}, {m.x - 44.f, m.y - 6.f}, {m.x - 40.f, m.y - 20.f});
        heart.CubicTo({m.x - 36.f, m.y - 40.f}, {m.x - 10.f, m.y - 40.f}, {m.x, m.y - 20.f});
        heart.CubicTo({m.x + 10.f, m.y - 40.f}, {m.x + 36.f, m.y - 40.f}, {m.x + 40.f, m.y - 20.f});
        heart.CubicTo({m.x + 44.f, m.y - 6.f}, {m.x + 30.f, m.y + 14.f}, {m.x, m.y + 34.f});
        heart.Close();
        c.Fill(heart, motif);
    }
}

// A potted plant standing on the floor, `base` the middle of the pot's bottom.
void Plant(Canvas& c, Vec2 base) {
    c.Shadow(Path::Ellipse({base.x, base.y}, {90.f, 18.f}), Color{0.2f, 0.1f, 0.05f, 0.35f}, 8.f);
    const Color leaf = Color::Hex(0x5CBF5A), leafDark = Color::Hex(0x2F7D3A);
    // Angle from upright, positive to the right, and length. Later leaves cover earlier ones, so
    // the short outer ones end up in front.
    for (auto [angle, len] : {std::tuple{-38.f, 190.f}, {-12.f, 230.f}, {14.f, 210.f}, {40.f, 170.f}, {-60.f, 130.f}, {62.f, 120.f}}) {
        // Each leaf needs its own saved transform, or the turns would add up: -38 followed by -12
        // would point to -50.
        c.Save();
        // The leaves share a root 20 units below the pot's upper edge, and the pot is painted
        // afterwards to hide it.
        c.Translate({base.x, base.y - 120.f});
        c.Rotate(angle);
        Path blade;
        blade.MoveTo({0.f, 0.f});
        blade.CubicTo({-34.f, -len * 0.3f}, {-26.f, -len * 0.8f}, {0.f, -len});
        blade.CubicTo({26.f, -len * 0.8f}, {34.f, -len * 0.3f}, {0.f, 0.f});
        blade.Close();
        c.Stroke(blade, 6.f, leafDark);
        c.Fill(blade, Paint::Linear({-30.f, 0.f}, {30.f, 0.f}, leaf, Shade(leaf, 0.25f)));
        c.Stroke(Path().MoveTo({0.f, -8.f}).LineTo({0.f, -len * 0.85f}), 3.f, leafDark.WithAlpha(0.6f));
        c.Restore();
    }
    Path pot = Path::Polygon({{base.x - 80.f, base.y - 140.f}, {base.x + 80.f, base.y - 140.f}, {base.x + 60.f, base.y}, {base.x - 60.f, base.y}});
    c.Stroke(pot, 6.f, Color::Hex(0xA4532E));
    c.Fill(pot, Paint::Linear({0.f, base.y - 140.f}, {0.f, base.y}, Color::Hex(0xF08A5D), Color::Hex(0xD0653B)));
    // Wider than the pot by 10 on each side and 10 higher, so it covers the pot's upper edge.
    RectF rim{base.x - 90.f, base.y - 150.f, 180.f, 36.f};
    c.Stroke(Path::RoundedRect(rim, 12.f), 6.f, Color::Hex(0xA4532E));
    c.Fill(Path::RoundedRect(rim, 12.f), Color::Hex(0xF7A07A));
}

// The colors given here are fallbacks for a material that does not set its own.
void Room(Canvas& c, const Material& m, Vec2) {
    bool night = m.IsKeywordEnabled(kRoomNight);
    Wall(c, m.GetColor(kRoomWall, Color::Hex(0xFFE2C6)));
    c.Fill(Path::RoundedRect({250.f, 258.f, 580.f, 22.f}, 11.f), Color::Hex(0xB77A4A));  // curtain rod
    Window(c, night);
    // The cloth starts at 270, within the rod's 258 to 280, and is drawn over it. The two outer
    // edges, 248 and 832, lie equally far from the middle of the canvas at 540.
    Curtain(c, 248.f, 1.f);
    Curtain(c, 832.f, -1.f);
    // The knobs come after the curtains to cap the rod's ends and the upper corners of the cloth.
    for (float x : {250.f, 830.f}) c.Fill(Path::Circle({x, 269.f}, 20.f), Color::Hex(0xFFD25E));
    Frame(c, {58.f, 500.f, 150.f, 180.f}, Color::Hex(0x9AD4FF), false);
    Frame(c, {872.f, 440.f, 150.f, 180.f}, Color::Hex(0xFF8FA8), true);
    Floor(c, m.GetColor(kRoomFloor, Color::Hex(0xD9A26A)), m.GetColor(kRoomRug, Color::Hex(0x9AD4FF)));
    // Follows Floor, which would otherwise paint its boards over the pot.
    Plant(c, {150.f, 1250.f});
    // Night is a translucent blue over the finished room, so no helper but the sky needs a night
    // version. It tints the view in the window too.
    if (night) c.Fill(Path::Rect({0.f, 0.f, kW, kH}), Color{0.08f, 0.06f, 0.25f, 0.45f});
    // Vignette.
    c.Fill(Path::Rect({0.f, 0.f, kW, kH}), Paint::Radial({kW * 0.5f, kH * 0.45f}, {kW * 0.95f, kH * 0.7f},
                                                        {{0.f, Color{0.f, 0.f, 0.f, 0.f}}, {0.7f, Color{0.f, 0.f, 0.f, 0.f}},
                                                         {1.f, Color{0.15f, 0.05f, 0.1f, 0.22f}}}));
}

}  // namespace

// Built on the first call and shared by all later ones. The list holds the same four names that
// Room reads, so a new material value in Room belongs here as well.
const engine::Drawing& RoomBackground() {
    static const engine::Drawing d{"RoomBackground", {kW, kH}, Room,
                                   std::vector<engine::DrawingInput>{{std::string(kRoomWall)}, {std::string(kRoomFloor)},
                                                                     {std::string(kRoomRug)}, {std::string(kRoomNight)}}};
    return d;
}

}  // namespace pofo::art
