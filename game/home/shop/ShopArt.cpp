/*
 * Draws the shop's pictures in code, as vector shapes on a 128 by 128 canvas. FoodPicture looks a
 * name up in the Foods table and wraps the painter it finds in a Drawing, while PotionPicture
 * wraps the one flask painter with its colours. Painting happens later, when the Drawing's
 * callback runs, so whatever a painter needs is captured by value. Within a painter, later shapes
 * cover earlier ones, so the order of calls is part of the picture.
 */
#include "game/home/shop/ShopArt.h"

#include <map>
#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kDesign = 128.f;
// These pictures take nothing from the material: their colours are constants or captured values.
const std::vector<engine::DrawingInput> kNoInputs;

IconLook Look(uint32_t top, uint32_t bottom, uint32_t edge) { return {Color::Hex(top), Color::Hex(bottom), Color::Hex(edge)}; }

void Plate(Canvas& c) {
    // The two numbers after the path follow the shape's top and bottom: centre 92 with a vertical
    // radius of 20 gives 72 and 112. Moving a shape means moving them with it.
    IconShape(c, Path::Ellipse({64, 92}, {56, 20}), 72, 112, Look(0xFFFFFF, 0xD9DEE8, 0x7A8296));
    c.Fill(Path::Ellipse({64, 90}, {40, 12}), Color::Hex(0xEEF1F6));
}

void Bread(Canvas& c, bool sweet) {
    Path loaf = Path::RoundedRect(RectF{14, 44, 100, 56}, 26);
    IconShape(c, loaf, 44, 100, sweet ? Look(0xFFD59A, 0xD98A3D, 0x8A4B16) : Look(0xF5C27A, 0xC7812E, 0x7C4514));
    // Two points make a plain slanted line; for x = 38 it runs from (30, 54) to (44, 70).
    for (float x : {38.f, 62.f, 86.f}) c.Stroke(Path::Polygon({{x - 8, 54}, {x + 6, 70}}), 5, Color::Hex(0xFFE7B8));
    if (sweet)
        for (auto [x, y] : {std::pair{30.f, 60.f}, {52.f, 80.f}, {74.f, 58.f}, {96.f, 78.f}, {44.f, 66.f}, {84.f, 88.f}})
            c.Fill(Path::Circle({x, y}, 3.5f), Color::Hex(0xFFFFFF));
    Gloss(c, {40, 56}, {14, 5}, -10, 0.6f);
}

void Apple(Canvas& c) {
    // The outline starts at the top dip, runs down the right side to the lower dip at (64, 108)
    // and returns up the left. The left side mirrors the right as 128 - x, 110 against 18 for
    // instance, so a change to one side needs the same on the other.
    Path apple;
    apple.MoveTo({64, 40});
    apple.CubicTo({90, 26}, {118, 44}, {110, 78});
    apple.CubicTo({104, 104}, {82, 118}, {64, 108});
    apple.CubicTo({46, 118}, {24, 104}, {18, 78});
    apple.CubicTo({10, 44}, {38, 26}, {64, 40});
    apple.Close();
    IconShape(c, apple, 30, 116, Look(0xFF6B6B, 0xC81E3A, 0x7A0F22));
    c.Stroke(Path::Polygon({{64, 40}, {68, 16}}), 6, Color::Hex(0x6B3F1D));
    IconShape(c, Path::Ellipse({82, 24}, {14, 7}), 17, 31, Look(0x9BE36B, 0x3FA23A, 0x1F5E1F));
    Gloss(c, {42, 62}, {8, 14}, 20, 0.8f);
}

void Cheese(Canvas& c) {
    Path wedge = Path::Polygon({{14, 96}, {114, 96}, {114, 60}, {40, 36}});
    IconShape(c, wedge, 36, 96, Look(0xFFE66B, 0xF2B320, 0x9A6508));
    for (auto [x, y, r] : {std::tuple{50.f, 74.f, 8.f}, {84.f, 66.f, 6.f}, {96.f, 84.f, 5.f}, {30.f, 88.f, 4.f}})
        c.Fill(Path::Circle({x, y}, r), Color::Hex(0xD99A12));
}

void Burger(Canvas& c) {
    // Built from the bottom up: the patty spans 72 to 86 and so covers the lower bun's top edge at
    // 84, and the lettuce teeth then hang over the patty.
    IconShape(c, Path::RoundedRect(RectF{18, 84, 92, 22}, 10), 84, 106, Look(0xF2B060, 0xC77A2E, 0x7C4514));
    c.Fill(Path::RoundedRect(RectF{14, 72, 100, 14}, 7), Color::Hex(0x7A3B1E));
    c.Fill(Path::Polygon({{14, 70}, {114, 70}, {104, 80}, {90, 72}, {76, 80}, {62, 72}, {48, 80}, {34, 72}, {22, 80}}),
           Color::Hex(0x5CCB4A));
    Path top;
    top.MoveTo({16, 68});
    // Control points only pull the curve: with both at y 30 and the ends at 68, the dome peaks at
    // 39.5. The seeds must stay below that height to lie on the bun.
    top.CubicTo({16, 30}, {112, 30}, {112, 68});
    top.Close();
    IconShape(c, top, 34, 68, Look(0xFFC56B, 0xD9862E, 0x7C4514));
    for (auto [x, y] : {std::pair{44.f, 48.f}, {62.f, 42.f}, {80.f, 50.f}, {70.f, 56.f}})
        c.Fill(Path::Ellipse({x, y}, {3, 2}), Color::Hex(0xFFF1C9));
}

void Pizza(Canvas& c) {
    Path slice = Path::Polygon({{64, 118}, {18, 26}, {110, 26}});
    IconShape(c, slice, 20, 118, Look(0xFFD95C, 0xF29B2E, 0x9A4E08));
    // The crust spans 16 to 32 and is painted after the slice, hiding its straight edge at 26.
    c.Fill(Path::RoundedRect(RectF{14, 16, 100, 16}, 8), Color::Hex(0xD9862E));
    for (auto [x, y] : {std::pair{52.f, 50.f}, {78.f, 46.f}, {64.f, 78.f}})
        c.Fill(Path::Circle({x, y}, 8), Color::Hex(0xD8323C));
}

void Milk(Canvas& c) {
    Path carton = Path::Polygon({{34, 40}, {64, 18}, {94, 40}, {94, 116}, {34, 116}});
    IconShape(c, carton, 18, 116, Look(0xFFFFFF, 0xDDE6F2, 0x5A6B8A));
    c.Fill(Path::Rect(RectF{34, 62, 60, 30}), Color::Hex(0x5AA8FF));
    // The label band runs from 62 to 92, so 77 is its middle.
    c.Fill(Path::Circle({64, 77}, 9), Color::Hex(0xFFFFFF));
}

void Carrot(Canvas& c) {
    Path carrot = Path::Polygon({{30, 40}, {60, 30}, {100, 114}});
    IconShape(c, carrot, 30, 114, Look(0xFFA53A, 0xE8641E, 0x8A3510));
    for (float a : {-30.f, 0.f, 30.f}) {
        c.Save();
        // The origin moves to the carrot's crown and the leaf ellipse reaches from -32 to 0, so
        // its lower tip sits on the pivot. The turns of -60, -30 and 0 then fan the leaves from
        // one point. Save and Restore keep one leaf's turn from adding to the next.
        c.Translate({44, 34});
        c.Rotate(a - 30);
        c.Fill(Path::Ellipse({0, -16}, {6, 16}), Color::Hex(0x4CC24A));
        c.Restore();
    }
}

void Cake(Canvas& c) {
    IconShape(c, Path::RoundedRect(RectF{18, 58, 92, 50}, 10), 58, 108, Look(0xFFC9E0, 0xF58AB5, 0x9A3A66));
    c.Fill(Path::Rect(RectF{18, 78, 92, 8}), Color::Hex(0xFFF1F6));
    c.Stroke(Path::Polygon({{64, 56}, {64, 36}}), 6, Color::Hex(0x8EC9FF));
    // The flame reaches down to 37, just over the candle's tip at 36, so no gap shows.
    c.Fill(Path::Ellipse({64, 28}, {5, 9}), Color::Hex(0xFFB020));
}

// A stew pot; `glow` is the neon stew's shine.
void Stew(Canvas& c, Color broth, Color bubble, bool glow) {
    // The shine is painted before the pot, which leaves only the part outside the pot's outline
    // visible.
    if (glow) c.Shadow(Path::Ellipse({64, 52}, {50, 12}), broth.WithAlpha(0.9f), 14);
    IconShape(c, Path::RoundedRect(RectF{18, 52, 92, 60}, 18), 52, 112, Look(0x7A7F96, 0x3E4258, 0x1E2030));
    // The broth spans 42 to 66 and covers the pot's straight top edge at 52, which makes the pot
    // look open.
    c.Fill(Path::Ellipse({64, 54}, {46, 12}), broth);
    for (auto [x, y, r] : {std::tuple{46.f, 50.f, 6.f}, {72.f, 46.f, 8.f}, {86.f, 56.f, 4.f}, {58.f, 38.f, 5.f}})
        c.Fill(Path::Circle({x, y}, r), bubble);
    for (float x : {10.f, 110.f}) c.Fill(Path::RoundedRect(RectF{x - 6, 62, 14, 10}, 4), Color::Hex(0x3E4258));
}

using Painter = void (*)(Canvas&);
// Painter is a plain function pointer, so the lambdas here must not capture anything. They exist
// to fix the extra arguments of Bread and Stew.
const std::map<std::string, Painter>& Foods() {
    static const std::map<std::string, Painter> foods = {
        {"FoodBread", [](Canvas& c) { Bread(c, false); }},
        {"FoodSweetBread", [](Canvas& c) { Bread(c, true); }},
        {"FoodApple", Apple},
        {"FoodCheese", Cheese},
        {"FoodBurger", Burger},
        {"FoodPizza", Pizza},
        {"FoodMilk", Milk},
        {"FoodCarrot", Carrot},
        {"FoodCake", Cake},
        {"FoodStew", [](Canvas& c) { Stew(c, Color::Hex(0x7FA83A), Color::Hex(0xC7E86B), false); }},
        {"FoodNeonStew", [](Canvas& c) { Stew(c, Color::Hex(0xFF3AD8), Color::Hex(0x6BFFF2), true); }},
    };
    return foods;
}

void Flask(Canvas& c, Color liquid, bool redLabel) {
    Path body;
    body.MoveTo({52, 20});
    body.LineTo({76, 20});
    body.LineTo({76, 48});
    body.CubicTo({104, 58}, {114, 80}, {108, 98});
    body.CubicTo({102, 116}, {84, 120}, {64, 120});
    body.CubicTo({44, 120}, {26, 116}, {20, 98});
    body.CubicTo({14, 80}, {24, 58}, {52, 48});
    body.Close();
    c.Shadow(body, Color{0, 0, 0, 0.25f}, 6, {0, 4});
    c.Fill(body, Color{0.86f, 0.94f, 1.f, 0.55f});
    // The liquid is a plain rectangle wider than the flask, and the clip cuts it to the glass. The
    // clip has to be popped before the outline, or the outer half of that stroke would be cut away
    // too.
    c.PushClip(body);
    c.Fill(Path::Rect(RectF{0, 70, 128, 60}), liquid);
    c.Fill(Path::Ellipse({64, 70}, {50, 6}), engine::Lighten(liquid, 0.35f));
    for (auto [x, y, r] : {std::tuple{48.f, 90.f, 5.f}, {76.f, 100.f, 4.f}, {66.f, 82.f, 3.f}})
        c.Fill(Path::Circle({x, y}, r), engine::Lighten(liquid, 0.55f).WithAlpha(0.8f));
    c.PopClip();
    c.Stroke(body, 5, Color::Hex(0x3A2A5C));
    IconShape(c, Path::RoundedRect(RectF{48, 8, 32, 16}, 5), 8, 24, Look(0xD9A066, 0x9A6B3A, 0x5A3A1A));
    Path label = Path::RoundedRect(RectF{40, 92, 48, 18}, 5);
    c.Fill(label, redLabel ? Color::Hex(0xE8303A) : Color::Hex(0xFFF8EC));
    c.Stroke(label, 3, Color::Hex(0x3A2A5C));
    Gloss(c, {40, 84}, {6, 14}, 20, 0.7f);
}

}  // namespace

engine::Drawing FoodPicture(const std::string& imageName) {
    auto it = Foods().find(imageName);
    // A null painter stands for an unknown name and selects the plate when the picture is drawn.
    // Only this pointer is captured, so the callback does not depend on `imageName` staying alive.
    Painter paint = it == Foods().end() ? nullptr : it->second;
    return {"Food:" + imageName, {kDesign, kDesign},
            [paint](Canvas& c, const Material&, engine::Vec2) {
                if (paint) paint(c);
                else Plate(c);
            },
            kNoInputs};
}

engine::Drawing PotionPicture(const std::string& imageName, Color liquid, bool redLabel) {
    return {"Potion:" + imageName, {kDesign, kDesign},
            [liquid, redLabel](Canvas& c, const Material&, engine::Vec2) { Flask(c, liquid, redLabel); }, kNoInputs};
}

const engine::Drawing& KitchenShopIcon() {
    // Built on the first call and shared afterwards. The name must stay a key of Foods, or the
    // button would show the plate.
    static const engine::Drawing d = FoodPicture("FoodBurger");
    return d;
}

const engine::Drawing& LabShopIcon() {
    static const engine::Drawing d = PotionPicture("LabIcon", Color::Hex(0x6BE86B), false);
    return d;
}

}  // namespace pofo::art
