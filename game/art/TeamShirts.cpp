/*
 * Draws the football shirts from one table of colours and one outline, with the pattern chosen by
 * team number. The same DrawTeamShirt serves the icons and the worn shirt, which first turns its
 * material's sheet offset back into a team. Team numbers coming from outside pass through Clamp,
 * so an unknown one ends as the plain white shirt instead of reading past the table.
 */
#include <array>
#include <cmath>
#include <string>

#include "game/art/ArtKit.h"
#include "game/art/ShirtArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Indexed by team number, with the plain white shirt at 0. How the bands are laid out is decided
// in DrawTeamShirt, so reordering rows means changing the numbers tested there too.
const TeamColors kTeams[9] = {
    {Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF), false},
    {Color::Hex(0x8E5CFF), Color::Hex(0xFFFFFF), Color::Hex(0x8E5CFF), false},  // PofoFC
    {Color::Hex(0x74ACDF), Color::Hex(0xFFFFFF), Color::Hex(0x74ACDF), false},  // Argentina
    {Color::Hex(0x103F99), Color::Hex(0xFFD200), Color::Hex(0x103F99), false},  // Boca
    {Color::Hex(0x006847), Color::Hex(0xFFFFFF), Color::Hex(0xCE1126), true},   // Mexico
    {Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF), Color::Hex(0xD52B1E), false},  // Chile
    {Color::Hex(0xC60B1E), Color::Hex(0xFFC400), Color::Hex(0xC60B1E), false},  // Spain
    {Color::Hex(0xFCD116), Color::Hex(0x003893), Color::Hex(0xCE1126), false},  // Colombia
    {Color::Hex(0xFFFFFF), Color::Hex(0xE30613), Color::Hex(0xFFFFFF), false},  // River Plate
};

// Not a clamp to the nearest end: 9 becomes 0, not 8.
int Clamp(int team) { return team >= 1 && team <= 8 ? team : 0; }

Path ShirtShape() {
    Path p;
    p.MoveTo({70.f, 10.f}).LineTo({100.f, 24.f}).LineTo({130.f, 10.f}).LineTo({180.f, 36.f}).LineTo({168.f, 78.f});
    p.LineTo({148.f, 70.f}).LineTo({150.f, 150.f}).LineTo({50.f, 150.f}).LineTo({52.f, 70.f}).LineTo({32.f, 78.f});
    p.LineTo({20.f, 36.f}).Close();
    return p;
}

}  // namespace

const TeamColors& TeamColorsOf(int team) { return kTeams[Clamp(team)]; }

// The shadow is laid before the clip, which would cut it off, and the outline after it, so that
// its full width of 5 shows. Colour a fills the whole shirt and the branches paint the other bands
// over it. Team 0 matches no branch and stays plain.
void DrawTeamShirt(Canvas& c, int team) {
    team = Clamp(team);
    const TeamColors& t = kTeams[team];
    Path shape = ShirtShape();
    c.Shadow(shape, Color{0.f, 0.f, 0.f, 0.25f}, 6.f, {0.f, 4.f});
    c.Fill(shape, t.a);
    c.PushClip(shape);
    if (team == 8) {  // the sash
        c.Fill(Path::Polygon({{20.f, 40.f}, {60.f, 20.f}, {180.f, 130.f}, {150.f, 160.f}}), t.b);
    } else if (t.vertical) {
        // Colour a stays visible left of x = 83, b fills the 34 units centred on x = 100, and c
        // runs past the sleeve tip at 180.
        c.Fill(Path::Rect({83.f, 0.f, 34.f, 160.f}), t.b);
        c.Fill(Path::Rect({117.f, 0.f, 70.f, 160.f}), t.c);
    } else if (team == 3 || team == 6) {
        c.Fill(Path::Rect({0.f, 64.f, 200.f, 36.f}), t.b);
    } else if (team == 2 || team == 1) {
        // Four stripes, at x = 38, 74, 110 and 146, which sit evenly about the shirt's middle at
        // 100.
        for (float x = 38.f; x < 180.f; x += 36.f) c.Fill(Path::Rect({x, 0.f, 16.f, 160.f}), t.b);
    } else if (team == 5) {
        c.Fill(Path::Rect({0.f, 110.f, 200.f, 50.f}), t.c);
    } else if (team == 7) {
        c.Fill(Path::Rect({0.f, 118.f, 200.f, 42.f}), t.b);
    }
    c.Fill(Path::Rect({0.f, 0.f, 200.f, 160.f}),
           Paint::Linear({0.f, 0.f}, {200.f, 0.f},
                         {{0.f, Color{0.f, 0.f, 0.f, 0.15f}}, {0.4f, Color{1.f, 1.f, 1.f, 0.12f}}, {1.f, Color{0.f, 0.f, 0.f, 0.18f}}}));
    c.PopClip();
    c.Stroke(shape, 5.f, palette::Ink);
    // The curve's lowest point is y = 25, just under the neck notch at y = 24.
    c.Stroke(Path().MoveTo({70.f, 10.f}).QuadTo({100.f, 40.f}, {130.f, 10.f}), 5.f, palette::Ink);
}

const engine::Drawing& TeamShirtIcon(int team) {
    static const std::array<engine::Drawing, 9> d = [] {
        std::array<engine::Drawing, 9> out;
        for (int t = 0; t < 9; ++t)
            out[size_t(t)] = {"FutbolShirt" + std::to_string(t), {200.f, 160.f},
                              [t](Canvas& c, const Material&, Vec2) { DrawTeamShirt(c, t); },
                              std::vector<engine::DrawingInput>{}};
        return out;
    }();
    return d[size_t(Clamp(team))];
}

// Team 5 is column 2, row 1, so its offset is (2/3, 1/3).
Vec2 TeamSheetOffset(int team) {
    team = Clamp(team);
    return {float(team % kTeamSheetColumns) / kTeamSheetColumns, float(team / kTeamSheetColumns) / kTeamSheetColumns};
}

// Undoes TeamSheetOffset. Thirds are not exact in floats, so adding a half before the floor picks
// the nearest cell: (2/3, 1/3) gives column 2, row 1, and 1 x 3 + 2 = 5.
int TeamAtOffset(Vec2 offset) {
    const int col = int(std::floor(offset.x * kTeamSheetColumns + 0.5f));
    const int row = int(std::floor(offset.y * kTeamSheetColumns + 0.5f));
    if (col < 0 || row < 0 || col >= kTeamSheetColumns || row >= kTeamSheetColumns) return 0;
    return row * kTeamSheetColumns + col;
}

const engine::Drawing& WornTeamShirt() {
    static const engine::Drawing d{"WornTeamShirt", {200.f, 160.f},
                                   [](Canvas& c, const Material& m, Vec2) {
                                       const engine::Vec4 o = m.GetVector(kShirtOffset);
                                       // BeginCloth and EndCloth must stay paired around the
                                       // drawing, since the recolouring happens when the layer is
                                       // laid down.
                                       BeginCloth(c, m);
                                       DrawTeamShirt(c, TeamAtOffset({o.x, o.y}));
                                       EndCloth(c, m);
                                   },
                                   ClothInputs({{std::string(kShirtOffset)}})};
    return d;
}

}  // namespace pofo::art
