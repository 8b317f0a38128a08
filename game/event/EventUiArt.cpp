// The event's interface pieces: the piggy bank of the prize, the invitation card, the
// emblem and the contestants of the mingle room.
#include <array>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/event/EventArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Shared by all the drawings below, none of which takes inputs. It is initialised with this file's
// globals, so the drawing functions should not be called from another file's global initialisers.
const std::vector<engine::DrawingInput> kNoInputs;

// 600 x 500: the pig's silhouette, shared by the glass bank and its gold filling.
Path PigShape() {
    // Positions grow downward: the ear tip is at y 40 and the feet end at 480. Both pictures using
    // this shape must keep the 600 x 500 size, or the gold would no longer fit the bank.
    Path p = Path::Ellipse({300, 270}, {230, 180});
    p.Append(Path::Ellipse({505, 270}, {55, 60}));  // snout
    p.Append(Path::RoundedRect({150, 380, 70, 100}, 24));
    p.Append(Path::RoundedRect({380, 380, 70, 100}, 24));
    p.Append(Path::Polygon({{190, 130}, {230, 40}, {280, 110}}));  // ear
    return p;
}

void PiggyDraw(Canvas& c, const Material&, Vec2) {
    Path pig = PigShape();
    c.Shadow(pig, Color{0, 0, 0, 0.4f}, 18, {0, 12});
    // Both gradient colours are about half transparent, so the gold picture behind shows through
    // the glass. The gradient runs from the top of the body at 90 to the feet at 480.
    c.Fill(pig, Paint::Linear({0, 90}, {0, 480}, Color::Hex(0xFFB3CF, 0.45f), Color::Hex(0xE0608E, 0.55f)));
    c.Stroke(pig, 10, Color::Hex(0x8A1E4A));
    c.Fill(Path::RoundedRect({250, 95, 100, 18}, 9), Color::Hex(0x4A0E26));  // coin slot
    c.Fill(Path::Circle({440, 220}, 16), Color::Hex(0x2E0A1A));              // eye
    c.Fill(Path::Circle({445, 214}, 5), palette::White);
    c.Fill(Path::Circle({495, 262}, 9), Color::Hex(0x8A1E4A));
    c.Fill(Path::Circle({520, 262}, 9), Color::Hex(0x8A1E4A));
    Gloss(c, {220, 190}, {80, 40}, -20, 0.55f);
}

void PiggyFillDraw(Canvas& c, const Material&, Vec2) {
    Path pig = PigShape();
    // The gold is painted over the whole canvas and the clip trims it to the pig. The clip has to
    // be popped at the end, or it would go on limiting later drawing on this canvas.
    c.PushClip(pig);
    c.Fill(Path::Rect({0, 0, 600, 500}), Paint::Linear({0, 100}, {0, 480}, palette::GoldLight, palette::GoldDark));
    // Coins are stacked from the bottom row up, so each row overlaps the one below. Odd rows shift
    // by 24, half the spacing of 48: the first coin of row 0 is at (40, 470) and that of row 1 at
    // (64, 426).
    for (int row = 0; row < 9; ++row)
        for (int i = 0; i < 12; ++i) {
            const Vec2 p{40.f + i * 48.f + (row % 2) * 24.f, 470.f - row * 44.f};
            c.Fill(Path::Ellipse(p, {26, 12}), palette::Gold);
            c.Stroke(Path::Ellipse(p, {26, 12}), 3, palette::GoldEdge);
        }
    c.PopClip();
}

// The three shapes of the event: circle, triangle, square.
void Shapes(Canvas& c, Vec2 centre, float size, Color color, float width) {
    // All measures scale with size, and centre is the middle of the triangle. With size 110 at x
    // 400 the circle begins at 185.5 and the square ends at 609, before adding the stroke width.
    c.Stroke(Path::Circle({centre.x - size * 1.4f, centre.y}, size * 0.55f), width, color);
    c.Stroke(Path::Polygon({{centre.x, centre.y - size * 0.6f}, {centre.x + size * 0.62f, centre.y + size * 0.5f}, {centre.x - size * 0.62f, centre.y + size * 0.5f}}), width, color);
    c.Stroke(Path::Rect({centre.x + size * 0.9f, centre.y - size * 0.5f, size, size}), width, color);
}

void CardDraw(Canvas& c, const Material&, Vec2) {
    // 600 x 360: a black business card with the three shapes in pink.
    Path card = Path::RoundedRect({14, 14, 572, 332}, 34);
    // The card is inset by 14 on each side, which leaves room within the picture for the border
    // and part of the shadow.
    c.Shadow(card, Color{0, 0, 0, 0.45f}, 14, {0, 10});
    c.Fill(card, Paint::Linear({0, 14}, {600, 346}, Color::Hex(0x2A1E2E), Color::Hex(0x0C080E)));
    c.Stroke(card, 8, Color::Hex(0xC9A56A));
    Shapes(c, {300, 140}, 64, Color::Hex(0xF0386B), 14);
    Gloss(c, {170, 70}, {120, 20}, -8, 0.15f);
}

void TitleDraw(Canvas& c, const Material&, Vec2) {
    // 800 x 400: the emblem over the start screen.
    c.Fill(Path::Circle({400, 200}, 190), Paint::Radial({400, 200}, 190, Color::Hex(0xF0386B, 0.35f), Color::Hex(0xF0386B, 0.f)));
    // The same shapes are stroked twice, wide white first and narrower pink on top, which leaves a
    // white rim of 5 on either side of each line.
    Shapes(c, {400, 200}, 110, palette::White, 22);
    Shapes(c, {400, 200}, 110, Color::Hex(0xF0386B), 12);
}

// These three tables and the routine table are indexed by the same look number. If kPersonLooks
// grows, extend all of them: omitted entries become zero, which means black colours and a null
// routine.
constexpr std::array<unsigned, kPersonLooks> kSuits{0x1E9E7A, 0x21A884, 0x199070, 0x26B08C, 0x1C9A78, 0x22A080, 0x1A946F, 0x28B490};
constexpr std::array<unsigned, kPersonLooks> kSkins{0xF7D7B5, 0xE8B48A, 0xC98A5E, 0x8A5A3C, 0xF2C8A0, 0xD89E74, 0xF7D7B5, 0xB07850};
constexpr std::array<unsigned, kPersonLooks> kHair{0x1D1420, 0x5A3C28, 0x2B1F2E, 0xC98A12, 0x1D1420, 0x8A3410, 0x3A2416, 0x1D1420};

// One digit 15 x 24 from its top-left corner, as the seven strokes of a display.
void ContestantDigit(Canvas& c, int digit, Vec2 at) {
    // Segments a-g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr unsigned char kOn[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The digit indexes the table directly and must be 0 to 9; the callers ensure this with a
    // remainder by 10.
    const float w = 15.f, h = 24.f, x = at.x, y = at.y;
    const Vec2 ends[7][2] = {{{x, y}, {x + w, y}},
                             {{x + w, y}, {x + w, y + h / 2}},
                             {{x + w, y + h / 2}, {x + w, y + h}},
                             {{x, y + h}, {x + w, y + h}},
                             {{x, y + h / 2}, {x, y + h}},
                             {{x, y}, {x, y + h / 2}},
                             {{x, y + h / 2}, {x + w, y + h / 2}}};
    Path strokes;
    // Bit i of the digit's entry switches on stroke i of the ends table, so both must keep the
    // same order. The strokes are gathered in one path and painted once.
    for (int i = 0; i < 7; ++i)
        if (kOn[digit] & (1u << i)) strokes.MoveTo(ends[i][0]).LineTo(ends[i][1]);
    c.Stroke(strokes, 3.5f, Color::Hex(0x0E4A3A));
}

// The look is a template argument because a drawing stores a plain function pointer, which cannot
// carry a value with it. Each look thus has its own function.
template <int Look>
void PersonDraw(Canvas& c, const Material&, Vec2) {
    // 200 x 300: a contestant in a green tracksuit with a number.
    GroundShadow(c, {100, 292}, {60, 8}, 0.35f);
    Path body = RoundedPolygon({{50, 120}, {150, 120}, {165, 230}, {140, 290}, {110, 290}, {100, 240}, {90, 290}, {60, 290}, {35, 230}}, 18);
    c.Fill(body, Paint::Linear({0, 120}, {0, 290}, Color::Hex(kSuits[Look]), engine::Lighten(Color::Hex(kSuits[Look]), -0.3f)));
    c.Stroke(body, 5, Color::Hex(0x0E4A3A));
    c.Fill(Path::RoundedRect({70, 150, 60, 40}, 8), palette::White);
    // The contestant's number, two digits in segment strokes (a different pair per look).
    ContestantDigit(c, (Look * 3 + 4) % 10, {80, 158});
    // Look 2 shows 09: (2 * 3 + 4) % 10 is 0 and (2 * 7 + 5) % 10 is 9. The digits cover 80 to 95
    // and 103 to 118 on a plate from 70 to 130.
    ContestantDigit(c, (Look * 7 + 5) % 10, {103, 158});
    Path head = Path::Circle({100, 78}, 46);
    c.Fill(head, Paint::Radial({88, 66}, 56, engine::Lighten(Color::Hex(kSkins[Look]), 0.15f), Color::Hex(kSkins[Look])));
    c.Fill(Path().MoveTo({54, 78}).QuadTo({58, 24}, {100, 28}).QuadTo({144, 24}, {146, 78}).QuadTo({120, 50}, {54, 78}).Close(), Color::Hex(kHair[Look]));
    c.Fill(Path::Circle({84, 84}, 6), palette::Ink);
    c.Fill(Path::Circle({116, 84}, 6), palette::Ink);
    c.Stroke(Path().MoveTo({88, 104}).QuadTo({100, 98}, {112, 104}), 4, palette::Ink);  // worried
}

using PersonRoutine = void (*)(Canvas&, const Material&, Vec2);
// Position i must hold PersonDraw for look i, as Person picks the routine by index.
constexpr std::array<PersonRoutine, kPersonLooks> kPersonRoutines{
    PersonDraw<0>, PersonDraw<1>, PersonDraw<2>, PersonDraw<3>, PersonDraw<4>, PersonDraw<5>, PersonDraw<6>, PersonDraw<7>};

}  // namespace

// The drawing is built on the first call and the same object is returned afterwards, so callers
// may keep its address. The functions below work the same way.
const engine::Drawing& PiggyBank() {
    static const engine::Drawing d{"event/piggy", {600.f, 500.f}, PiggyDraw, kNoInputs};
    return d;
}
const engine::Drawing& PiggyFill() {
    static const engine::Drawing d{"event/piggy-fill", {600.f, 500.f}, PiggyFillDraw, kNoInputs};
    return d;
}
const engine::Drawing& EventInvitationCard() {
    static const engine::Drawing d{"event/card", {600.f, 360.f}, CardDraw, kNoInputs};
    return d;
}
const engine::Drawing& EventTitle() {
    static const engine::Drawing d{"event/title", {800.f, 400.f}, TitleDraw, kNoInputs};
    return d;
}
const engine::Drawing& Person(int look) {
    // The first call builds all the looks at once, each with its own name and routine; later calls
    // just choose one.
    static const std::array<engine::Drawing, kPersonLooks> looks = [] {
        std::array<engine::Drawing, kPersonLooks> out;
        for (int i = 0; i < kPersonLooks; ++i)
            out[std::size_t(i)] = engine::Drawing{"event/person" + std::to_string(i), {200.f, 300.f}, kPersonRoutines[std::size_t(i)], kNoInputs};
        return out;
    }();
    // Wraps any number into the table, negative ones included. With 8 looks, 8 gives 0, and -1
    // gives (-1 + 8) % 8 = 7; a single remainder would leave -1.
    return looks[std::size_t(((look % kPersonLooks) + kPersonLooks) % kPersonLooks)];
}

}  // namespace pofo::art
