/*
 * Paints the kitchen backdrop, the life heart and the falling items as vector shapes, in design
 * units with y growing downward. Each painter layers its shapes from back to front, so the order
 * of calls decides what covers what. POFO_MINIGAME_DRAWING turns a painter into an accessor such
 * as AppleArt(), with an id and a design size. The item accessors stay in the unnamed namespace
 * and are reached through the good and bad lists, while the kitchen and heart ones stand outside
 * it because the header declares them.
 */
#include "game/minigames/games/food/FoodArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

void Kitchen(Canvas& c, const Material&, Vec2 area) {
    // Warm wall with soft stripes, a window with sky, a counter along the bottom.
    FillDownward(c, area, {{0.f, Color::Hex(0xFFE9C7)}, {1.f, Color::Hex(0xFFD29A)}});
    // Stripes are 30 wide with 30 between them; a 600 wide area gets ten, the last starting at
    // 540.
    for (float x = 0; x < area.x; x += 60) c.Fill(Path::Rect({x, 0, 30, area.y}), Color::Hex(0xFFFFFF, 0.12f));
    const engine::RectF win{140, 170, 320, 260};
    c.Shadow(Path::RoundedRect(win, 24), Color::Hex(0x8A5A2A, 0.3f), 10.f, {0, 8});
    c.Fill(Path::RoundedRect(win, 24), Color::Hex(0xFFFFFF));
    // The pane is the frame inset by 16 on every side (140 + 16 = 156, 320 - 32 = 288), so moving
    // the window means changing both rectangles and the bars below.
    const engine::RectF glass{156, 186, 288, 228};
    c.Fill(Path::RoundedRect(glass, 14), Paint::Linear({0, glass.y}, {0, glass.Bottom()}, Color::Hex(0x7CCBFF), Color::Hex(0xD8F1FF)));
    c.Fill(Path::Circle({390, 240}, 28), Color::Hex(0xFFE66B));
    c.Fill(Path::Ellipse({230, 300}, {60, 20}), palette::White.WithAlpha(0.9f));
    // The two bars cross at (300, 300), the centre of the window, and cover the sky, sun and cloud
    // drawn before them.
    c.Stroke(Path().MoveTo({300, 186}).LineTo({300, 414}), 10.f, palette::White);
    c.Stroke(Path().MoveTo({156, 300}).LineTo({444, 300}), 10.f, palette::White);
    // Hanging pans.
    for (int i = 0; i < 3; ++i) {
        // Pan centres fall at 90, 300 and 510, even about the middle of a 600 wide wall, with
        // radii shrinking from 36 to 32 to 28.
        const float x = 90 + i * 210.f;
        c.Stroke(Path().MoveTo({x, 500}).LineTo({x, 540}), 4.f, Color::Hex(0x8A5A2A));
        c.Fill(Path::Circle({x, 580}, 36 - i * 4.f), Paint::Linear({0, 540}, {0, 620}, Color::Hex(0xB0B8C8), Color::Hex(0x5A6478)));
        Gloss(c, {x - 10, 566}, {12, 6}, -20.f, 0.5f);
    }
    // The counter.
    const float top = area.y - 150;
    // The counter is measured up from the bottom edge: a 1040 high area puts its top at 890. The
    // pale worktop then covers the first 24 units of the wood.
    c.Fill(Path::Rect({0, top, area.x, 150}), Paint::Linear({0, top}, {0, area.y}, Color::Hex(0xC98A52), Color::Hex(0x8A5A2A)));
    c.Fill(Path::Rect({0, top, area.x, 24}), Paint::Linear({0, top}, {0, top + 24}, Color::Hex(0xF4F0EA), Color::Hex(0xCFC6BA)));
    // Door panels are 130 wide at a step of 150, leaving gaps of 20; in a 600 wide area they start
    // at 20, 170, 320 and 470.
    for (float x = 20; x < area.x; x += 150) c.Stroke(Path::RoundedRect({x, top + 40, 130, 100}, 10), 4.f, Color::Hex(0x6E4420, 0.5f));
}

// Two mirrored curves run from the bottom tip up to the notch and back down. For a centre of (50,
// 50) and scale 1 the tip is at y 84 and the notch at y 24, inside the 90 high heart box.
Path HeartShape(Vec2 c, float s) {
    Path p;
    p.MoveTo({c.x, c.y + 34 * s}).CubicTo({c.x - 60 * s, c.y - 6 * s}, {c.x - 40 * s, c.y - 52 * s}, {c.x, c.y - 26 * s})
        .CubicTo({c.x + 40 * s, c.y - 52 * s}, {c.x + 60 * s, c.y - 6 * s}, {c.x, c.y + 34 * s}).Close();
    return p;
}

void Heart(Canvas& c, const Material&, Vec2) {
    IconShape(c, HeartShape({50, 50}, 1.f), 8, 86, {Color::Hex(0xFF7A9A), Color::Hex(0xE0244E), Color::Hex(0x7A1030), 6.f, 0.3f});
    Gloss(c, {34, 30}, {12, 7}, -30.f, 0.6f);
}

void Apple(Canvas& c, const Material&, Vec2) {
    Path apple;
    // The right half runs from the top dip at (50, 26) to the bottom dip at (50, 88); the left
    // half repeats it with each x replaced by 100 - x.
    apple.MoveTo({50, 26}).CubicTo({80, 8}, {100, 40}, {90, 66}).CubicTo({82, 92}, {62, 96}, {50, 88})
        .CubicTo({38, 96}, {18, 92}, {10, 66}).CubicTo({0, 40}, {20, 8}, {50, 26}).Close();
    IconShape(c, apple, 14, 94, {Color::Hex(0xFF6B5A), Color::Hex(0xC8202E), Color::Hex(0x6E0E18), 5.f, 0.25f});
    c.Stroke(Path().MoveTo({50, 28}).QuadTo({52, 14}, {58, 6}), 5.f, Color::Hex(0x6E4420));
    c.Fill(Path::Ellipse({66, 14}, {12, 6}), Color::Hex(0x5CD65C));
    Gloss(c, {32, 42}, {10, 14}, -20.f, 0.55f);
}

void Donut(Canvas& c, const Material&, Vec2) {
    Path ring = Path::Circle({50, 52}, 42);
    ring.Append(Path::Circle({50, 52}, 14));
    c.Shadow(ring, Color{0, 0, 0, 0.25f}, 4.f, {0, 4});
    // The even-odd rule leaves the inner circle open whichever way the two circles wind.
    c.Fill(ring, Paint::Linear({0, 10}, {0, 94}, Color::Hex(0xF4C27A), Color::Hex(0xC8843A)), engine::FillRule::EvenOdd);
    Path icing;
    icing.MoveTo({14, 48});
    for (int i = 0; i <= 12; ++i) {
        // The angle runs from pi to two pi, where the sine is not positive, so the points cross
        // the upper half from left to right. Odd points drop by 6 to make the edge wavy: i = 3
        // lands near (23.1, 28.5).
        const float a = 3.14159f * (1.f + float(i) / 12.f);
        icing.LineTo({50 + 38 * std::cos(a), 48 + 36 * std::sin(a) + ((i % 2) ? 6.f : 0.f)});
    }
    icing.LineTo({86, 52}).CubicTo({86, 80}, {14, 80}, {14, 52}).Close();
    // The icing's hole is one unit wider than the dough's 14, so a thin rim of dough shows around
    // it.
    icing.Append(Path::Circle({50, 52}, 15));
    c.Fill(icing, Paint::Linear({0, 14}, {0, 80}, Color::Hex(0xFF9AD0), Color::Hex(0xF25AA8)), engine::FillRule::EvenOdd);
    const Color sprinkles[] = {Color::Hex(0xFFFFFF), Color::Hex(0x5CF0FF), Color::Hex(0xFFE45C)};
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 0.7 radians end at 5.6, short of a full turn (about 6.28), so the last
        // sprinkle does not land on the first.
        const float a = float(i) * 0.7f;
        const Vec2 at{50 + 27 * std::cos(a), 50 + 24 * std::sin(a)};
        c.Stroke(Path().MoveTo(at).LineTo({at.x + 5, at.y + 3}), 4.f, sprinkles[i % 3]);
    }
    c.Stroke(Path::Circle({50, 52}, 42), 4.f, Color::Hex(0x7A4A1A));
}

void Cupcake(Canvas& c, const Material&, Vec2) {
    Path cup = Path::Polygon({{20, 56}, {80, 56}, {72, 94}, {28, 94}});
    IconShape(c, cup, 56, 94, {Color::Hex(0x8FD8FF), Color::Hex(0x3FA0E0), Color::Hex(0x1F4F80), 4.f, 0.2f});
    for (float x = 32; x < 72; x += 10) c.Stroke(Path().MoveTo({x, 58}).LineTo({x + 2, 92}), 3.f, Color::Hex(0xFFFFFF, 0.4f));
    Path cream;
    // The cream reaches down to y 58, past the cup's top edge at 56, and is drawn after it, which
    // hides the seam.
    cream.MoveTo({14, 58}).CubicTo({6, 36}, {30, 30}, {34, 34}).CubicTo({36, 14}, {64, 14}, {66, 34})
        .CubicTo({70, 30}, {94, 36}, {86, 58}).Close();
    IconShape(c, cream, 16, 58, {Color::Hex(0xFFF4F8), Color::Hex(0xFFC2DA), Color::Hex(0x9A3A62), 4.f, 0.f});
    c.Fill(Path::Circle({50, 16}, 9), Color::Hex(0xE0244E));
    Gloss(c, {46, 12}, {3, 2}, 0.f, 0.8f);
}

void Melon(Canvas& c, const Material&, Vec2) {
    Path slice;
    slice.MoveTo({8, 34}).LineTo({92, 34}).CubicTo({92, 80}, {8, 80}, {8, 34}).Close();
    c.Shadow(slice, Color{0, 0, 0, 0.25f}, 4.f, {0, 4});
    c.Fill(slice, Color::Hex(0x3FA35F));
    Path flesh;
    // The flesh shares the rind's top line but is smaller, leaving a green band 8 wide at the
    // corners and 7.5 deep at the lowest point.
    flesh.MoveTo({16, 34}).LineTo({84, 34}).CubicTo({84, 70}, {16, 70}, {16, 34}).Close();
    c.Fill(flesh, Paint::Linear({0, 34}, {0, 70}, Color::Hex(0xFF6B7A), Color::Hex(0xE0304A)));
    for (float x : {32.f, 48.f, 64.f}) c.Fill(Path::Ellipse({x, 46}, {3, 5}), Color::Hex(0x2E2545));
    c.Stroke(slice, 4.f, Color::Hex(0x1E5A30));
}

void Bomb(Canvas& c, const Material&, Vec2) {
    const Path ball = Path::Circle({48, 58}, 34);
    c.Shadow(ball, Color{0, 0, 0, 0.3f}, 5.f, {0, 4});
    c.Fill(ball, Paint::Linear({0, 24}, {0, 92}, Color::Hex(0x5A5A70), Color::Hex(0x1A1A24)));
    c.Fill(Path::RoundedRect({60, 16, 18, 16}, 4), Color::Hex(0x3A3A48));
    // The fuse starts inside the neck and ends at (90, 8), where the spark is centred; move them
    // together.
    c.Stroke(Path().MoveTo({70, 18}).QuadTo({80, 4}, {90, 8}), 4.f, Color::Hex(0xC8A070));
    c.Fill(Sparkle({90, 8}, 10), Color::Hex(0xFFD23A));
    Gloss(c, {36, 44}, {10, 7}, -30.f, 0.6f);
}

void Poison(Canvas& c, const Material&, Vec2) {
    Path bottle;
    bottle.MoveTo({40, 10}).LineTo({60, 10}).LineTo({60, 34}).CubicTo({86, 42}, {88, 92}, {50, 94})
        .CubicTo({12, 92}, {14, 42}, {40, 34}).Close();
    IconShape(c, bottle, 10, 94, {Color::Hex(0xB8FF6B), Color::Hex(0x5AB82A), Color::Hex(0x2A4A12), 5.f, 0.25f});
    c.Fill(Path::RoundedRect({36, 4, 28, 12}, 4), Color::Hex(0x8A5A2A));
    // A skull.
    c.Fill(Path::Circle({50, 62}, 13), palette::White);
    // The jaw overlaps the lower part of the skull's circle, so the two white shapes read as one.
    c.Fill(Path::RoundedRect({43, 68, 14, 10}, 3), palette::White);
    c.Fill(Path::Circle({45, 61}, 3.5f), Color::Hex(0x2E2545));
    c.Fill(Path::Circle({55, 61}, 3.5f), Color::Hex(0x2E2545));
}

POFO_MINIGAME_DRAWING(AppleArt, "food/apple", 100.f, 100.f, Apple)
POFO_MINIGAME_DRAWING(DonutArt, "food/donut", 100.f, 100.f, Donut)
POFO_MINIGAME_DRAWING(CupcakeArt, "food/cupcake", 100.f, 100.f, Cupcake)
POFO_MINIGAME_DRAWING(MelonArt, "food/melon", 100.f, 100.f, Melon)
POFO_MINIGAME_DRAWING(BombArt, "food/bomb", 100.f, 100.f, Bomb)
POFO_MINIGAME_DRAWING(PoisonArt, "food/poison", 100.f, 100.f, Poison)

}  // namespace

POFO_MINIGAME_DRAWING(FoodKitchen, "food/kitchen", 600.f, 1040.f, Kitchen)
POFO_MINIGAME_DRAWING(FoodHeart, "food/heart", 100.f, 90.f, Heart)

const std::vector<const engine::Drawing*>& GoodFoods() {
    // Built on the first call and kept for the whole run. It must not be empty, since BuildDrop
    // takes the front entry.
    static const std::vector<const engine::Drawing*> foods{&AppleArt(), &DonutArt(), &CupcakeArt(), &MelonArt()};
    return foods;
}

const std::vector<const engine::Drawing*>& BadFoods() {
    static const std::vector<const engine::Drawing*> foods{&BombArt(), &PoisonArt()};
    return foods;
}

}  // namespace pofo::art
