// Glyphs of the quest, job and achievement screens and their house buttons.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/Icons.h"
#include "game/goals/GoalsArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// These icons declare no inputs of their own, so one empty list serves them all.
const std::vector<engine::DrawingInput> kNoIconInputs;
constexpr Color kLine = Color::Hex(0x3A2A5C);

// Adapts a painter that needs just a canvas to the drawing's longer signature. The material and
// size arguments are dropped, so the painters must work in fixed design coordinates, laid out
// around the centre (64, 64).
engine::Drawing Icon(std::string name, std::function<void(Canvas&)> draw) {
    // The painter is moved into the closure, which therefore owns it and stays callable after this
    // function returns.
    return {std::move(name), {kIconDesign, kIconDesign},
            [draw = std::move(draw)](Canvas& c, const Material&, Vec2) { draw(c); }, kNoIconInputs};
}

// An open path, meant to be stroked. `at` lies inside the mark rather than at a corner, and the
// elbow falls at (-3s, +9s) from it.
Path Tick(Vec2 at, float s) {
    Path p;
    p.MoveTo({at.x - 12 * s, at.y}).LineTo({at.x - 3 * s, at.y + 9 * s}).LineTo({at.x + 14 * s, at.y - 10 * s});
    return p;
}

// Painted back to front: board, page, then the clip, which overlaps the top of the board.
void Clipboard(Canvas& c) {
    Path board = Path::RoundedRect({20.f, 16.f, 88.f, 104.f}, 14.f);
    // The two numbers after a shape give its vertical extent, here 16 and 16 + 104 = 120. Change
    // them together with the rectangle.
    IconShape(c, board, 16.f, 120.f, {Color::Hex(0xFFB066), Color::Hex(0xE0742A), Color::Hex(0x8A3A12)});
    c.Fill(Path::RoundedRect({30.f, 30.f, 68.f, 80.f}, 8.f), palette::Cream);
    IconShape(c, Path::RoundedRect({44.f, 8.f, 40.f, 20.f}, 7.f), 8.f, 28.f,
              {Color::Hex(0xD9D4E8), Color::Hex(0x9A92B8), kLine});
    // The rows fall at y = 48, 70 and 92, inside the page's 30 to 110. At scale 0.7 a tick's path
    // ends at x = 55.8, just short of the line starting at 60.
    for (int i = 0; i < 3; ++i) {
        const float y = 48.f + i * 22.f;
        c.Stroke(Tick({46.f, y}, 0.7f), 6.f, Color::Hex(0x3FBF4A));
        c.Stroke(Path().MoveTo({60.f, y}).LineTo({88.f, y}), 6.f, Color::Hex(0xB8AED6));
    }
}

// The handle is stroked first so that the body, which starts at y = 36, hides its lower part, down
// to 46.
void Briefcase(Canvas& c) {
    c.Stroke(Path::RoundedRect({44.f, 18.f, 40.f, 28.f}, 9.f), 9.f, Color::Hex(0x6A3C1E));
    Path body = Path::RoundedRect({12.f, 36.f, 104.f, 78.f}, 16.f);
    IconShape(c, body, 36.f, 114.f, {Color::Hex(0xD99A5A), Color::Hex(0xA0602E), Color::Hex(0x5A2E12)});
    c.Fill(Path::Rect({12.f, 66.f, 104.f, 8.f}), Color::Hex(0x7A4420, 0.8f));
    IconShape(c, Path::RoundedRect({52.f, 60.f, 24.f, 20.f}, 5.f), 60.f, 80.f,
              {palette::GoldLight, palette::GoldDark, palette::GoldEdge});
    Gloss(c, {36.f, 50.f}, {16.f, 6.f}, -10.f, 0.6f);
}

// Shared by the trophy and the three cup levels. `light` and `dark` colour the metal, while `mid`
// reaches nothing but the star.
void Cup(Canvas& c, Color light, Color mid, Color dark) {
    const IconLook look{light, dark, Shade(dark, -0.35f)};
    Path bowl;
    bowl.MoveTo({28.f, 18.f}).LineTo({100.f, 18.f}).CubicTo({100.f, 64.f}, {86.f, 82.f}, {64.f, 84.f});
    bowl.CubicTo({42.f, 82.f}, {28.f, 64.f}, {28.f, 18.f}).Close();
    // The handles are centred on the ends of the rim, x = 28 and x = 100, and come before the bowl
    // so that it covers the joins.
    c.Stroke(Path().ArcTo({28.f, 40.f}, {18.f, 18.f}, 90.f, 270.f), 8.f, dark);
    c.Stroke(Path().ArcTo({100.f, 40.f}, {18.f, 18.f}, -90.f, 90.f), 8.f, dark);
    // The parts overlap to leave no gaps: the stem starts at 80 under a bowl ending at 84, and the
    // base starts at 98 under a stem ending at 100.
    IconShape(c, Path::RoundedRect({56.f, 80.f, 16.f, 20.f}, 3.f), 80.f, 100.f, look);
    IconShape(c, Path::RoundedRect({34.f, 98.f, 60.f, 18.f}, 6.f), 98.f, 116.f, look);
    IconShape(c, bowl, 18.f, 84.f, look);
    c.Fill(Path::Star({64.f, 46.f}, 16.f, 7.f, 5, 0.f, 0.3f), Shade(mid, 0.55f));
    Gloss(c, {44.f, 32.f}, {8.f, 12.f}, 10.f, 0.8f);
}

void Gamepad(Canvas& c) {
    Path pad;
    // The outline is symmetric about x = 64, with control points in pairs such as 122 and 6, or
    // 128 and 0. Moving a point on one side means moving its twin.
    pad.MoveTo({34.f, 38.f}).LineTo({94.f, 38.f}).CubicTo({122.f, 38.f}, {128.f, 104.f}, {104.f, 104.f});
    pad.CubicTo({88.f, 104.f}, {84.f, 84.f}, {64.f, 84.f}).CubicTo({44.f, 84.f}, {40.f, 104.f}, {24.f, 104.f});
    pad.CubicTo({0.f, 104.f}, {6.f, 38.f}, {34.f, 38.f}).Close();
    IconShape(c, pad, 38.f, 104.f, {Color::Hex(0xB9A6FF), Color::Hex(0x6A4CD9), Color::Hex(0x2E1A7A)});
    // Both bars of the cross are centred on (41, 60), so they must move together.
    c.Fill(Path::RoundedRect({28.f, 56.f, 26.f, 8.f}, 3.f), palette::White);
    c.Fill(Path::RoundedRect({37.f, 47.f, 8.f, 26.f}, 3.f), palette::White);
    c.Fill(Path::Circle({86.f, 52.f}, 6.f), Color::Hex(0xFF6B8B));
    c.Fill(Path::Circle({98.f, 64.f}, 6.f), Color::Hex(0xFFE35C));
    Gloss(c, {40.f, 44.f}, {14.f, 5.f}, -8.f, 0.6f);
}

}  // namespace

// The drawing is built on the first call and kept for the rest of the program, so callers may hold
// the reference. The other getters that return a reference work the same way.
const engine::Drawing& QuestButtonIcon() {
    static const engine::Drawing d = Icon("QuestButtonIcon", Clipboard);
    return d;
}

const engine::Drawing& JobButtonIcon() {
    static const engine::Drawing d = Icon("JobButtonIcon", Briefcase);
    return d;
}

const engine::Drawing& TrophyIcon() {
    // Uses the same three colours as the gold case of CupIcon; a change of gold has to be made in
    // both places.
    static const engine::Drawing d =
        Icon("TrophyIcon", [](Canvas& c) { Cup(c, palette::GoldLight, palette::Gold, palette::GoldDark); });
    return d;
}

const engine::Drawing& GamepadIcon() {
    static const engine::Drawing d = Icon("GamepadIcon", Gamepad);
    return d;
}

const engine::Drawing& CheckIcon() {
    static const engine::Drawing d = Icon("CheckIcon", [](Canvas& c) {
        IconShape(c, Path::Circle({64.f, 64.f}, 52.f), 12.f, 116.f,
                  {Color::Hex(0x9CF08A), Color::Hex(0x34B84A), Color::Hex(0x1A6A2A)});
        // At scale 2.2 the tick runs from (37.6, 66) through (57.4, 85.8) to (94.8, 44), which
        // stays within the disc of radius 52.
        c.Stroke(Tick({64.f, 66.f}, 2.2f), 14.f, palette::White);
    });
    return d;
}

// Out-of-range levels are clamped: 0 gives bronze and 7 gives gold, so `default` stands for level
// 3. Unlike the getters above, each call builds a new drawing and returns it by value.
engine::Drawing CupIcon(int level) {
    switch (std::clamp(level, 1, 3)) {
        case 1:
            return Icon("CupBronze", [](Canvas& c) { Cup(c, Color::Hex(0xFFC79A), Color::Hex(0xD98A4A), Color::Hex(0x8A4A1E)); });
        case 2:
            return Icon("CupSilver", [](Canvas& c) { Cup(c, Color::Hex(0xFFFFFF), Color::Hex(0xC8CCD8), Color::Hex(0x7A8096)); });
        default:
            return Icon("CupGold", [](Canvas& c) { Cup(c, palette::GoldLight, palette::Gold, palette::GoldDark); });
    }
}

// Types 2 to 7 have their own picture; any other number, including 0 and negatives, gets the cap.
engine::Drawing JobIcon(int jobType) {
    switch (jobType) {
        case 2:  // pizza slice
            return Icon("JobPizza", [](Canvas& c) {
                Path slice = RoundedPolygon({{64.f, 118.f}, {14.f, 22.f}, {114.f, 22.f}}, 8.f);
                IconShape(c, slice, 22.f, 118.f, {Color::Hex(0xFFE27A), Color::Hex(0xFFB43A), Color::Hex(0x9A5A12)});
                // The crust comes after the wedge to cover its flat top edge at y = 22.
                c.Fill(Path::RoundedRect({12.f, 14.f, 104.f, 20.f}, 10.f), Color::Hex(0xD9843A));
                for (Vec2 p : {Vec2{50.f, 48.f}, Vec2{78.f, 56.f}, Vec2{62.f, 80.f}})
                    c.Fill(Path::Circle(p, 9.f), Color::Hex(0xE0403A));
            });
        case 3:  // ball
            return Icon("JobBall", [](Canvas& c) {
                IconShape(c, Path::Circle({64.f, 64.f}, 52.f), 12.f, 116.f, {palette::White, Color::Hex(0xD8DCE8), kLine});
                // An inner radius of 16 is close to 20 * cos 36° = 16.2, so this five-pointed star
                // reads as a pentagon.
                c.Fill(Path::Star({64.f, 64.f}, 20.f, 16.f, 5, 0.f, 0.2f), kLine);
                for (int i = 0; i < 5; ++i) {
                    Path spoke = Path().MoveTo({64.f, 64.f}).LineTo({64.f, 14.f});
                    // Moving to the centre, turning and moving back rotates the seam about (64,
                    // 64). Save and Restore keep the turns from adding up, giving 36, 108, 180,
                    // 252 and 324 degrees.
                    c.Save();
                    c.Translate({64.f, 64.f});
                    c.Rotate(36.f + i * 72.f);
                    c.Translate({-64.f, -64.f});
                    // The seam covers radii 24 to 46, clear of the star's 20 and the ball's edge
                    // at 52.
                    c.Stroke(Path().MoveTo({64.f, 40.f}).LineTo({64.f, 18.f}), 5.f, kLine);
                    c.Restore();
                }
                Gloss(c, {42.f, 38.f}, {12.f, 7.f}, -35.f, 0.7f);
            });
        case 4:  // rising chart
            return Icon("JobChart", [](Canvas& c) {
                IconShape(c, Path::RoundedRect({12.f, 14.f, 104.f, 100.f}, 16.f), 14.f, 114.f,
                          {Color::Hex(0x4A4070), Color::Hex(0x2A2248), Color::Hex(0x140E2A)});
                // Smaller y is higher, so the line climbs from 92 to 34 with one dip at x = 68.
                // Its end lies under the arrowhead drawn next.
                Path line = Path().MoveTo({26.f, 92.f}).LineTo({50.f, 70.f}).LineTo({68.f, 80.f}).LineTo({100.f, 34.f});
                c.Stroke(line, 9.f, Color::Hex(0x5CF06A));
                c.Fill(RoundedPolygon({{104.f, 26.f}, {106.f, 48.f}, {86.f, 36.f}}, 2.f), Color::Hex(0x5CF06A));
            });
        case 6:  // axe
            return Icon("JobAxe", [](Canvas& c) {
                c.Stroke(Path().MoveTo({40.f, 116.f}).LineTo({84.f, 18.f}), 13.f, Color::Hex(0x8A5230));
                Path blade = RoundedPolygon({{70.f, 20.f}, {116.f, 30.f}, {104.f, 72.f}, {80.f, 48.f}}, 6.f);
                IconShape(c, blade, 20.f, 72.f, {Color::Hex(0xF0F4FF), Color::Hex(0x9AA2B8), Color::Hex(0x3A4058)});
            });
        case 7:  // pick
            return Icon("JobPick", [](Canvas& c) {
                c.Stroke(Path().MoveTo({36.f, 116.f}).LineTo({76.f, 34.f}), 12.f, Color::Hex(0x8A5230));
                Path head;
                // The second curve returns to the starting point, which shuts the outline without
                // Close. Its flatter bend leaves the head thick in the middle and pointed at both
                // tips.
                head.MoveTo({18.f, 40.f}).CubicTo({50.f, 10.f}, {96.f, 10.f}, {118.f, 48.f}).CubicTo({92.f, 32.f}, {48.f, 30.f},
                                                                                                      {18.f, 40.f});
                IconShape(c, head, 14.f, 48.f, {Color::Hex(0xF0F4FF), Color::Hex(0x9AA2B8), Color::Hex(0x3A4058)});
            });
        case 5:  // hammer
            return Icon("JobHammer", [](Canvas& c) {
                c.Stroke(Path().MoveTo({44.f, 116.f}).LineTo({76.f, 44.f}), 13.f, Color::Hex(0x8A5230));
                c.Save();
                c.Translate({76.f, 40.f});
                // The handle leans 32 across for 72 up, about 24 degrees, so this turn sets the
                // head square to it. The head's coordinates and its extent of -16 to 16 are
                // relative to the moved origin.
                c.Rotate(24.f);
                IconShape(c, Path::RoundedRect({-40.f, -16.f, 76.f, 32.f}, 6.f), -16.f, 16.f,
                          {Color::Hex(0xD8DCE8), Color::Hex(0x7A8096), Color::Hex(0x3A4058)});
                c.Restore();
            });
        default:  // assistant: a cap
            return Icon("JobCap", [](Canvas& c) {
                Path cap;
                cap.MoveTo({20.f, 80.f}).CubicTo({20.f, 26.f}, {108.f, 26.f}, {108.f, 80.f}).Close();
                // Control points at y = 26 pull the dome up to about 39.5, where the button at y =
                // 34 caps it. The brim follows, to cover the dome's flat bottom.
                IconShape(c, cap, 30.f, 80.f, {Color::Hex(0x8EC9FF), Color::Hex(0x3A7AE0), Color::Hex(0x1A3A8A)});
                IconShape(c, Path::RoundedRect({12.f, 76.f, 110.f, 18.f}, 9.f), 76.f, 94.f,
                          {Color::Hex(0x6AB0FF), Color::Hex(0x2A5AC0), Color::Hex(0x1A3A8A)});
                c.Fill(Path::Circle({64.f, 34.f}, 7.f), palette::White);
            });
    }
}

}  // namespace pofo::art
