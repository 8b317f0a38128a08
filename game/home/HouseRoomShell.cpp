/*
 * Paints the wall, ceiling and floor of a room from three style numbers and builds the table of
 * nine room drawings. HouseRoom hands out an entry of that table; when it is painted, its callback
 * reads the style numbers from the material, replaces unusable ones with the room's defaults, and
 * draws shell, furniture and a final darkening of the edges. Within the shell the order is wall,
 * ceiling, floor, then the optional gold, and several styles rely on it because they paint past
 * their own area and leave the next layer to cover the excess. The looks are drawn from fixed
 * coordinates without random numbers, so equal inputs give equal pictures.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/home/HouseRoomArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kW = 1080.f, kH = 1920.f;
// The three boxes meet without gap or overlap: ceiling 0 to 150, wall 150 to 1240, floor 1240 to
// 1920.
constexpr RectF kWallBox{0.f, kHouseCeilingBottom, kW, kHouseFloorTop - kHouseCeilingBottom};
constexpr RectF kFloorBox{0.f, kHouseFloorTop, kW, kH - kHouseFloorTop};
constexpr RectF kCeilingBox{0.f, 0.f, kW, kHouseCeilingBottom};

// A name's position is its style number in the matching switch below, and the array's size is the
// limit Pick checks against. A name added without a case would draw the default look, and
// reordering names would mislabel the styles.
constexpr std::array<std::string_view, 6> kFloorNames{"Madera", "Azulejos", "Damero", "Césped", "Alfombra", "Metal"};
constexpr std::array<std::string_view, 8> kWallNames{"Rayas", "Azulejos", "Salvia", "Noche", "Cielo", "Granate", "Acero", "Neón"};
constexpr std::array<std::string_view, 4> kCeilingNames{"Yeso", "Vigas", "Cielo abierto", "Paneles"};

// Nine rows of 84 start within the floor; the last begins at 1912 and runs past the bottom of the
// box.
void Planks(Canvas& c, Color wood) {
    c.Fill(Path::Rect(kFloorBox), Paint::Linear({0.f, kFloorBox.y}, {0.f, kH}, Shade(wood, 0.08f), Shade(wood, -0.12f)));
    int row = 0;
    for (float y = kFloorBox.y; y < kH; y += 84.f, ++row) {
        if (row % 2) c.Fill(Path::Rect({0.f, y, kW, 84.f}), Shade(wood, -0.05f).WithAlpha(0.5f));
        c.Fill(Path::Rect({0.f, y, kW, 4.f}), Shade(wood, -0.3f).WithAlpha(0.6f));
        // Joints sit at 380 and 860 in even rows and at 140 and 620 in odd ones, half a plank of
        // 480 apart, so they do not line up.
        for (float x = row % 2 ? 140.f : 380.f; x < kW; x += 480.f) c.Fill(Path::Rect({x, y, 4.f, 84.f}), Shade(wood, -0.3f).WithAlpha(0.5f));
    }
}

void Tiles(Canvas& c, RectF box, float size, Color a, Color b, Color grout, bool checker) {
    c.Fill(Path::Rect(box), grout);
    int row = 0;
    for (float y = box.y; y < box.Bottom(); y += size, ++row) {
        int col = 0;
        for (float x = box.x; x < box.Right(); x += size, ++col) {
            // The condition groups as checker and odd sum, so b is used only on a checkerboard;
            // without it each tile takes a.
            Color tile = checker && (row + col) % 2 ? b : a;
            RectF t{x + 3.f, y + 3.f, size - 6.f, size - 6.f};
            c.Fill(Path::RoundedRect(t, 6.f), Paint::Linear({0.f, t.y}, {0.f, t.Bottom()}, Shade(tile, 0.08f), Shade(tile, -0.05f)));
            if (!checker) c.Fill(Path::RoundedRect({t.x + 8.f, t.y + 8.f, t.w * 0.4f, 8.f}, 4.f), palette::White.WithAlpha(0.45f));
        }
    }
}

void Grass(Canvas& c) {
    c.Fill(Path::Rect(kFloorBox), Paint::Linear({0.f, kFloorBox.y}, {0.f, kH}, Color::Hex(0x8ED66B), Color::Hex(0x4FA24A)));
    for (int i = 0; i < 90; ++i) {
        // Wrapped multiples spread the blades. For i = 8, x is 1096 mod 1080 = 16 and y is 1240 +
        // 30 + 1688 mod 640 = 1678. The added 30 equals a blade's height, so no tip rises above
        // the floor line.
        float x = std::fmod(i * 137.f, kW), y = kFloorBox.y + 30.f + std::fmod(i * 211.f, kFloorBox.h - 40.f);
        c.Stroke(Path().MoveTo({x, y}).QuadTo({x - 4.f, y - 18.f}, {x + 6.f, y - 30.f}), 5.f, Color::Hex(0x3E8C3C).WithAlpha(0.6f));
    }
    // A stone path across the lawn.
    for (float x = 80.f; x < kW; x += 230.f) c.Fill(Path::Ellipse({x, 1760.f}, {90.f, 34.f}), Color::Hex(0xD7D2C8));
}

void Carpet(Canvas& c, Color wool) {
    c.Fill(Path::Rect(kFloorBox), Paint::Linear({0.f, kFloorBox.y}, {0.f, kH}, Shade(wool, 0.1f), Shade(wool, -0.15f)));
    // The start of a row follows from y, not from a counter: 1260 mod 72 is 36 and gives 46, then
    // 1296 mod 72 is 0 and gives 10. This shifts neighbouring rows by half a step, and holds only
    // while the row step is 36.
    for (float y = kFloorBox.y + 20.f; y < kH; y += 36.f)
        for (float x = std::fmod(y, 72.f) < 36.f ? 10.f : 46.f; x < kW; x += 72.f) c.Fill(Path::Circle({x, y}, 5.f), Shade(wool, -0.12f).WithAlpha(0.5f));
}

void MetalFloor(Canvas& c) {
    c.Fill(Path::Rect(kFloorBox), Paint::Linear({0.f, kFloorBox.y}, {0.f, kH}, Color::Hex(0x9AA6B8), Color::Hex(0x5E6A7E)));
    for (float x = 0.f; x < kW; x += 180.f) c.Fill(Path::Rect({x, kFloorBox.y, 5.f, kFloorBox.h}), Color::Hex(0x3F495A).WithAlpha(0.6f));
    for (float y = kFloorBox.y + 120.f; y < kH; y += 170.f) {
        c.Fill(Path::Rect({0.f, y, kW, 5.f}), Color::Hex(0x3F495A).WithAlpha(0.6f));
        // Rivets lie 12 above a cross seam and 20 to the right of the upright seams, which share
        // the step of 180.
        for (float x = 20.f; x < kW; x += 180.f) c.Fill(Path::Circle({x, y - 12.f}, 5.f), Color::Hex(0xD5DCE6));
    }
}

// Style 0 and any unknown number give planks, so a direct caller of the shell needs no range
// check.
void Floor(Canvas& c, int style) {
    switch (style) {
        case 1: Tiles(c, kFloorBox, 120.f, Color::Hex(0xEAF6FF), Color::Hex(0xBFE2F8), Color::Hex(0x9CC6E0), true); break;
        case 2: Tiles(c, kFloorBox, 110.f, Color::Hex(0xFFFFFF), Color::Hex(0xE0475E), Color::Hex(0xC9B9B0), true); break;
        case 3: Grass(c); break;
        case 4: Carpet(c, Color::Hex(0x7C8FD9)); break;
        case 5: MetalFloor(c); break;
        default: Planks(c, Color::Hex(0xD9A26A)); break;
    }
    // Skirting board, except on a lawn.
    if (style == 3) return;
    // The board spans 1200 to 1244, mostly on the wall and 4 over the floor, which hides the seam.
    // It therefore has to come after both surfaces.
    c.Shadow(Path::Rect({0.f, kHouseFloorTop - 40.f, kW, 44.f}), Color{0.2f, 0.1f, 0.05f, 0.35f}, 8.f, {0.f, 8.f});
    c.Fill(Path::Rect({0.f, kHouseFloorTop - 40.f, kW, 44.f}),
           Paint::Linear({0.f, kHouseFloorTop - 40.f}, {0.f, kHouseFloorTop}, Color::Hex(0xFFFFFF), Color::Hex(0xE6D6C4)));
}

void Stripes(Canvas& c, Color wall) {
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Shade(wall, -0.06f), wall));
    for (float x = 30.f; x < kW; x += 120.f) c.Fill(Path::Rect({x, kWallBox.y, 44.f, kWallBox.h}), Shade(wall, 0.28f).WithAlpha(0.45f));
    // The dots' x of 112 is midway between one stripe's end at 74 and the next one's start at 150.
    // The rows stop at 1110, clear of the skirting board at 1200.
    for (float y = kWallBox.y + 60.f; y < kWallBox.Bottom() - 40.f; y += 90.f)
        for (float x = 112.f; x < kW; x += 120.f) c.Fill(Path::Circle({x, y}, 6.f), Shade(wall, -0.08f).WithAlpha(0.6f));
}

void PaintedPanels(Canvas& c, Color wall) {
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Shade(wall, 0.06f), Shade(wall, -0.04f)));
    RectF lower{0.f, 980.f, kW, kHouseFloorTop - 980.f};
    c.Fill(Path::Rect(lower), Shade(wall, -0.12f));
    // Five panels, four gaps and two margins of 30 fill the width: (1080 - 60 - 112) / 5 = 181.6,
    // and the last panel ends at 1050. The 5 and the 4 must change together with the loop's count.
    const float gap = 28.f, panelW = (kW - 2 * 30.f - 4 * gap) / 5.f;
    for (int i = 0; i < 5; ++i)
        c.Stroke(Path::RoundedRect({30.f + i * (panelW + gap), 1016.f, panelW, 180.f}, 14.f), 6.f, Shade(wall, -0.25f).WithAlpha(0.5f));
    // The rail covers the colour change at 980 and sticks out 10 past both sides, so its rounded
    // ends fall outside the picture.
    c.Fill(Path::RoundedRect({-10.f, 960.f, kW + 20.f, 28.f}, 8.f), Paint::Linear({0.f, 960.f}, {0.f, 988.f}, Color::Hex(0xFFFFFF), Color::Hex(0xEBDCCB)));
}

void NightWall(Canvas& c) {
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Color::Hex(0x5A6FC9), Color::Hex(0x8497E0)));
    for (int i = 0; i < 26; ++i) {
        // Keeps the stars 40 from the sides and between y 190 and 1080: i = 7 lands at 40 + 211 =
        // 251 and 190 + 679 = 869.
        float x = 40.f + std::fmod(i * 173.f, kW - 80.f), y = kWallBox.y + 40.f + std::fmod(i * 97.f, kWallBox.h - 200.f);
        // Multiples of 3 become five-pointed stars, nine of the 26; the others are sparkles.
        c.Fill(i % 3 ? Sparkle({x, y}, 12.f) : Path::Star({x, y}, 16.f, 7.f, 5), Color::Hex(0xFFF1A8).WithAlpha(0.85f));
    }
    c.Fill(Path::Circle({930.f, 300.f}, 56.f), Color::Hex(0xFFF4C2));
    // A second disc in the wall's colour bites the full moon into a crescent. Its colour has to
    // match the gradient at that height: 12 percent of the way down, the red part has gone from
    // 0x5A to 0x5F. Moving the moon or recolouring the wall means working it out again.
    c.Fill(Path::Circle({955.f, 284.f}, 50.f), Color::Hex(0x5F74CC));
}

void SkyWall(Canvas& c) {
    // The sky starts at 0 and not at the wall's top, because the open ceiling paints nothing and
    // lets it show; the other ceilings cover that strip.
    c.Fill(Path::Rect({0.f, 0.f, kW, kHouseFloorTop}), Paint::Linear({0.f, 0.f}, {0.f, kHouseFloorTop}, Color::Hex(0x6CC3FF), Color::Hex(0xD8F1FF)));
    c.Fill(Path::Circle({880.f, 300.f}, 110.f), Paint::Radial({880.f, 300.f}, 180.f, Color::Hex(0xFFF2A0), Color::Hex(0xFFE066, 0.f)));
    c.Fill(Path::Circle({880.f, 300.f}, 80.f), Color::Hex(0xFFE066));
    for (auto [x, y, s] : {std::tuple{200.f, 320.f, 1.2f}, {560.f, 220.f, 0.9f}, {420.f, 560.f, 0.7f}}) {
        // The three shapes are joined into one path and filled once, so the slightly transparent
        // white does not look denser where they overlap.
        Path cloud = Path::Ellipse({x, y}, {100.f * s, 38.f * s});
        cloud.Append(Path::Circle({x - 36.f * s, y - 22.f * s}, 44.f * s));
        cloud.Append(Path::Circle({x + 32.f * s, y - 34.f * s}, 54.f * s));
        c.Fill(cloud, palette::White.WithAlpha(0.95f));
    }
    // Far hills and a wooden fence along the lawn's end.
    Path hills;
    // The hills, like the pickets below, reach 10 past the floor line, so the floor painted later
    // covers their lower edge and leaves no gap.
    hills.MoveTo({0.f, 1150.f}).QuadTo({260.f, 960.f}, {540.f, 1080.f}).QuadTo({800.f, 980.f}, {kW, 1100.f}).LineTo({kW, 1250.f}).LineTo({0.f, 1250.f}).Close();
    c.Fill(hills, Paint::Linear({0.f, 980.f}, {0.f, 1250.f}, Color::Hex(0xA6E08F), Color::Hex(0x6DBE5E)));
    for (float x = 10.f; x < kW; x += 90.f) {
        Path picket = Path::Polygon({{x, 1250.f}, {x, 1060.f}, {x + 30.f, 1030.f}, {x + 60.f, 1060.f}, {x + 60.f, 1250.f}});
        c.Fill(picket, Paint::Linear({x, 0.f}, {x + 60.f, 0.f}, Color::Hex(0xFFFFFF), Color::Hex(0xE8DCCB)));
        c.Stroke(picket, 4.f, Color::Hex(0xB9A58C));
    }
    // The rails cross in front of the pickets, so they follow them.
    for (float y : {1100.f, 1190.f}) c.Fill(Path::Rect({0.f, y, kW, 22.f}), Color::Hex(0xEFE3D2));
}

void Damask(Canvas& c) {
    Color wall = Color::Hex(0x9E2F3F);
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Shade(wall, -0.1f), wall));
    // Rows are 140 apart and alternate by y: 220 starts its stars at x 140, 360 at 70. The rows at
    // 1060 and 1200 vanish under the dark panelling painted next.
    for (float y = kWallBox.y + 70.f; y < kWallBox.Bottom(); y += 140.f)
        for (float x = std::fmod(y, 280.f) < 140.f ? 70.f : 140.f; x < kW; x += 140.f)
            c.Fill(Path::Star({x, y}, 26.f, 10.f, 4), Color::Hex(0xE9B44C).WithAlpha(0.35f));
    c.Fill(Path::Rect({0.f, 1000.f, kW, kHouseFloorTop - 1000.f}), Color::Hex(0x5A2A1E));
    // The gold strip straddles the panelling's upper edge at 1000, hiding it.
    c.Fill(Path::Rect({0.f, 992.f, kW, 16.f}), palette::Gold);
}

void Steel(Canvas& c) {
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Color::Hex(0x39415A), Color::Hex(0x56617E)));
    // Four plates of 270 fit the width exactly. A fifth row starts at 1230 and is mostly hidden
    // later by the floor and its skirting board.
    for (float x = 0.f; x < kW; x += 270.f)
        for (float y = kWallBox.y; y < kWallBox.Bottom(); y += 270.f) {
            // A plate is 254 within its 270 cell, so neighbours stand 16 apart.
            RectF p{x + 8.f, y + 8.f, 254.f, 254.f};
            c.Stroke(Path::RoundedRect(p, 14.f), 5.f, Color::Hex(0x232A3D));
            for (Vec2 b : {Vec2{p.x + 18.f, p.y + 18.f}, {p.Right() - 18.f, p.y + 18.f}, {p.x + 18.f, p.Bottom() - 18.f}, {p.Right() - 18.f, p.Bottom() - 18.f}})
                c.Fill(Path::Circle(b, 6.f), Color::Hex(0x9AA6C2));
        }
    // A glowing cable along the wall.
    c.Stroke(Path().MoveTo({0.f, 1120.f}).CubicTo({300.f, 1060.f}, {700.f, 1180.f}, {kW, 1110.f}), 14.f, Color::Hex(0x44F0FF).WithAlpha(0.75f));
}

void Neon(Canvas& c) {
    c.Fill(Path::Rect(kWallBox), Paint::Linear({0.f, kWallBox.y}, {0.f, kWallBox.Bottom()}, Color::Hex(0x3B2170), Color::Hex(0x6A3BB0)));
    // Starting left of the picture brings slanted lines in through its left edge: the one from
    // -200 moves 400 to the right on its way up and crosses x 0 at half height.
    for (float x = -200.f; x < kW; x += 160.f)
        c.Stroke(Path().MoveTo({x, kWallBox.Bottom()}).LineTo({x + 400.f, kWallBox.y}), 6.f, Color::Hex(0xFF5CD6).WithAlpha(0.25f));
    c.Fill(Path::Rect({0.f, 1040.f, kW, 14.f}), Color::Hex(0x44F0FF));
    // The same strip is filled again with a white glow around its middle that fades out towards
    // the ends, so the tube looks brightest at the centre.
    c.Fill(Path::Rect({0.f, 1040.f, kW, 14.f}), Paint::Radial({540.f, 1047.f}, {600.f, 40.f}, {{0.f, Color::Hex(0xFFFFFF, 0.6f)}, {1.f, Color::Hex(0x44F0FF, 0.f)}}));
}

void Wall(Canvas& c, int style) {
    switch (style) {
        // Both tile colours are equal and the checkerboard is off, so the second one has no effect
        // here.
        case 1: Tiles(c, kWallBox, 90.f, Color::Hex(0xF4FBFF), Color::Hex(0xF4FBFF), Color::Hex(0xB7D3E6), false); break;
        case 2: PaintedPanels(c, Color::Hex(0xBFDDB4)); break;
        case 3: NightWall(c); break;
        case 4: SkyWall(c); break;
        case 5: Damask(c); break;
        case 6: Steel(c); break;
        case 7: Neon(c); break;
        default: Stripes(c, Color::Hex(0xFFE2C6)); break;
    }
}

void Ceiling(Canvas& c, int style) {
    switch (style) {
        case 1:
            c.Fill(Path::Rect(kCeilingBox), Color::Hex(0xC98B57));
            // The sixth beam starts at 1040 and runs past the right edge.
            for (float x = 40.f; x < kW; x += 200.f) c.Fill(Path::Rect({x, 0.f, 60.f, kHouseCeilingBottom}), Color::Hex(0x8E5A33));
            break;
        case 2:
            // A return and not a break, so the cornice after the switch is skipped as well; it
            // would draw a line across the sky.
            return;  // open sky: the wall's sky goes on up
        case 3:
            c.Fill(Path::Rect(kCeilingBox), Color::Hex(0x2A3044));
            for (float x = 90.f; x < kW; x += 300.f) {
                c.Fill(Path::RoundedRect({x, 60.f, 180.f, 30.f}, 15.f), Color::Hex(0xCFFBFF));
                // The rectangle begins at the lamp's lower edge and ends at the ceiling's, so only
                // the lower half of the glow shows and light seems to fall downwards. It is
                // centred on the lamp, x + 90.
                c.Fill(Path::Rect({x - 40.f, 90.f, 260.f, 60.f}), Paint::Radial({x + 90.f, 90.f}, {160.f, 70.f}, {{0.f, Color::Hex(0xCFFBFF, 0.5f)}, {1.f, Color::Hex(0xCFFBFF, 0.f)}}));
            }
            break;
        default:
            c.Fill(Path::Rect(kCeilingBox), Paint::Linear({0.f, 0.f}, {0.f, kHouseCeilingBottom}, Color::Hex(0xF3ECE4), Color::Hex(0xFFFBF6)));
            break;
    }
    // Cornice between ceiling and wall.
    c.Shadow(Path::Rect({0.f, kHouseCeilingBottom - 14.f, kW, 28.f}), Color{0.2f, 0.1f, 0.1f, 0.25f}, 6.f, {0.f, 6.f});
    // Spanning 136 to 164, the cornice hides the seam at 150 and so needs the wall painted before
    // it. The extra 10 at the sides puts the rounded corners out of view.
    c.Fill(Path::RoundedRect({-10.f, kHouseCeilingBottom - 14.f, kW + 20.f, 28.f}, 8.f),
           Paint::Linear({0.f, kHouseCeilingBottom - 14.f}, {0.f, kHouseCeilingBottom + 14.f}, Color::Hex(0xFFFFFF), Color::Hex(0xDCCDBC)));
}

// A translucent gold layer over the whole box. It is applied at the end of the shell, before the
// furniture, which therefore keeps its own colours.
void Gild(Canvas& c) {
    c.Fill(Path::Rect({0.f, 0.f, kW, kH}), Paint::Linear({0.f, 0.f}, {kW, kH}, {{0.f, Color::Hex(0xFFE27A, 0.5f)}, {0.5f, Color::Hex(0xFFC93C, 0.38f)},
                                                                               {1.f, Color::Hex(0xC98A12, 0.5f)}}));
    for (int i = 0; i < 24; ++i)
        c.Fill(Sparkle({std::fmod(i * 197.f, kW), 180.f + std::fmod(i * 331.f, kH - 200.f)}, 16.f), palette::GoldLight.WithAlpha(0.8f));
}

// Nothing changes within 70 percent of the ellipse around (540, 864); beyond it the tint grows to
// 0.22. The middle of the sides stays clear at about 53 percent of the radius, while the lower
// corners, at about 95 percent, darken. Being last in DrawRoom, it covers the furniture too.
void Vignette(Canvas& c) {
    c.Fill(Path::Rect({0.f, 0.f, kW, kH}), Paint::Radial({kW * 0.5f, kH * 0.45f}, {kW * 0.95f, kH * 0.7f},
                                                        {{0.f, Color{0.f, 0.f, 0.f, 0.f}}, {0.7f, Color{0.f, 0.f, 0.f, 0.f}},
                                                         {1.f, Color{0.15f, 0.05f, 0.1f, 0.22f}}}));
}

// Style numbers come as floats and are rounded to the nearest whole one. With six floors 2.6 gives
// 3, while 5.6 rounds to 6 and gives the fallback, as negative results do. The fallback itself is
// not checked, so it must be a valid index.
int Pick(const engine::Material& m, std::string_view input, int fallback, int count) {
    int i = int(std::lround(m.GetFloat(input, float(fallback))));
    return i >= 0 && i < count ? i : fallback;
}

// The defaults go in as fallbacks per surface, so one unusable input does not reset the other two.
void DrawRoom(int room, Canvas& c, const engine::Material& m) {
    RoomSurfaces d = DefaultRoomSurfaces(room);
    RoomSurfaces s{Pick(m, kRoomFloorIndex, d.floor, FloorStyleCount()), Pick(m, kRoomWallIndex, d.wall, WallStyleCount()),
                   Pick(m, kRoomCeilingIndex, d.ceiling, CeilingStyleCount())};
    DrawRoomShell(c, s, m.IsKeywordEnabled(kRoomGold));
    DrawRoomFurniture(c, room);
    Vignette(c);
}

// The callback has no parameter for a room number, so the number is built into the function and
// each room gets its own instance. The size is ignored because the drawing works in fixed 1080 x
// 1920 coordinates.
template <int Room>
void DrawRoomAt(Canvas& c, const engine::Material& m, Vec2) { DrawRoom(Room, c, m); }

// Expands the sequence 0 to 8 into the drawings HouseRoom0 to HouseRoom8. The inputs are the four
// names DrawRoom reads from the material; a new setting read there belongs in this list too, since
// a cached picture is kept until an input changes.
template <int... I>
std::array<engine::Drawing, sizeof...(I)> MakeRooms(std::integer_sequence<int, I...>) {
    std::vector<engine::DrawingInput> inputs{{std::string(kRoomFloorIndex)}, {std::string(kRoomWallIndex)},
                                            {std::string(kRoomCeilingIndex)}, {std::string(kRoomGold)}};
    return {engine::Drawing{"HouseRoom" + std::to_string(I), {kW, kH}, DrawRoomAt<I>, inputs}...};
}

}  // namespace

// The counts follow the name arrays, so Pick's limits grow with them.
int FloorStyleCount() { return int(kFloorNames.size()); }
int WallStyleCount() { return int(kWallNames.size()); }
int CeilingStyleCount() { return int(kCeilingNames.size()); }
// An index out of range gives an empty view, not an error; valid views point at constants and stay
// usable.
std::string_view FloorStyleName(int i) { return i >= 0 && i < FloorStyleCount() ? kFloorNames[size_t(i)] : std::string_view{}; }
std::string_view WallStyleName(int i) { return i >= 0 && i < WallStyleCount() ? kWallNames[size_t(i)] : std::string_view{}; }
std::string_view CeilingStyleName(int i) { return i >= 0 && i < CeilingStyleCount() ? kCeilingNames[size_t(i)] : std::string_view{}; }

RoomSurfaces DefaultRoomSurfaces(int room) {
    // floor, wall, ceiling per room: patio, trophies, bedroom, bath, kitchen, lab, games, hall, evolver.
    static constexpr RoomSurfaces kDefaults[kHouseRoomCount] = {{3, 4, 2}, {0, 5, 1}, {4, 3, 0}, {1, 1, 0}, {2, 0, 0},
                                                                {1, 2, 3}, {4, 7, 3}, {0, 0, 1}, {5, 6, 3}};
    // Room 3 is the fallback here and in HouseRoom, so a bad number gives a matching picture and
    // surfaces: tiled floor, tiled wall and plain ceiling.
    return room >= 0 && room < kHouseRoomCount ? kDefaults[room] : kDefaults[3];
}

// The floor must follow the wall, whose tiles, plates, hills and fence run below the floor line,
// and the ceiling must follow it because the sky wall paints up to the top. Style numbers are not
// checked here; the switches send unknown ones to their default.
void DrawRoomShell(Canvas& c, RoomSurfaces s, bool gold) {
    Wall(c, s.wall);
    Ceiling(c, s.ceiling);
    Floor(c, s.floor);
    if (gold) Gild(c);
}

const engine::Drawing& HouseRoom(int room) {
    // The table is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid. C++ makes this initialization happen once even when threads
    // call together.
    static const auto rooms = MakeRooms(std::make_integer_sequence<int, kHouseRoomCount>{});
    return rooms[size_t(room >= 0 && room < kHouseRoomCount ? room : 3)];
}

}  // namespace pofo::art
