/*
 * Draws the pizza game's pictures in code, from the kitchen backdrop to the single toppings. Each
 * draw function paints back to front into the area it is given, with y growing downward, so later
 * fills cover the seams of earlier ones. Scattered details come from generators with fixed seeds,
 * which makes a picture come out the same at each redraw. The public functions at the end wrap the
 * draw functions in Drawings that are built once and handed out by reference.
 */
#include "game/minigames/games/pizza/PizzaArt.h"

#include <cmath>
#include <random>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;
constexpr float kPi = 3.14159265f;

// A blob: a circle with a wobbly edge, for sauce and cheese.
Path Blob(Vec2 c, float r, int lobes, float wobble, unsigned seed) {
    // A local generator restarts from the seed on each call, so the outline does not change
    // between redraws.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1.f, 1.f);
    std::vector<Vec2> pts;
    // Four points a lobe sample the sine at its middle, crest, middle and trough; with two, each
    // sample would fall on zero and the lobes would vanish. Seven lobes give 28 points.
    const int n = lobes * 4;
    for (int i = 0; i < n; ++i) {
        const float a = 2.f * kPi * float(i) / float(n);
        // The weights 0.6 and 0.4 add up to 1, so the radius stays within r * (1 ± wobble): r =
        // 168 with a wobble of 0.05 ranges from 159.6 to 176.4.
        const float rr = r * (1.f + wobble * (0.6f * std::sin(a * float(lobes)) + 0.4f * u(rng)));
        pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return RoundedPolygon(pts, r * 0.08f);
}

void Kitchen(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0xFFD9A8)}, {1.f, Color::Hex(0xF2A65A)}});
    // Brick wall in the upper part.
    const float wallBottom = area.y * 0.62f;
    // Bricks of 112 x 62 on a 120 x 70 grid leave joints of 8. Odd rows start at -60 to shift by
    // half a brick, and every third brick in a row is darker. The last row may run below
    // wallBottom, so the counter has to be painted after the wall.
    for (float y = 0.f, row = 0.f; y < wallBottom; y += 70.f, row += 1.f)
        for (float x = (int(row) % 2 ? -60.f : 0.f); x < area.x; x += 120.f)
            c.Fill(Path::RoundedRect({x + 4.f, y + 4.f, 112.f, 62.f}, 10.f), Color::Hex(int(row + x / 120.f) % 3 ? 0xE07A4F : 0xD86A42, 0.55f));
    // Counter with a wooden edge.
    c.Fill(Path::Rect({0.f, wallBottom, area.x, area.y - wallBottom}), Paint::Linear({0.f, wallBottom}, {0.f, area.y}, Color::Hex(0x9C5B33), Color::Hex(0x6E3B1F)));
    c.Fill(Path::Rect({0.f, wallBottom, area.x, 26.f}), Color::Hex(0xC98A55));
    // The grooves start 40 below the wall, which keeps them clear of the 26-high edge, and lean 60
    // to the right on their way down.
    for (float x = 0.f; x < area.x; x += 140.f)
        c.Stroke(Path().MoveTo({x, wallBottom + 40.f}).LineTo({x + 60.f, area.y}), 4.f, Color::Hex(0x5A2F17, 0.35f));
    // Hanging lamps.
    for (float x : {area.x * 0.15f, area.x * 0.85f}) {
        // The cord ends at 120, where the shade begins, and the glowing ellipse at 192 is painted
        // last to cover the shade's lower rim at 190. These heights are fixed; only the lamps' x
        // follows the area.
        c.Stroke(Path().MoveTo({x, 0.f}).LineTo({x, 120.f}), 5.f, Color::Hex(0x3A2A5C));
        Path shade = Path().MoveTo({x - 60.f, 190.f}).LineTo({x - 25.f, 120.f}).LineTo({x + 25.f, 120.f}).LineTo({x + 60.f, 190.f}).Close();
        c.Fill(shade, Color::Hex(0x2EC4B6));
        c.Fill(Path::Ellipse({x, 192.f}, {60.f, 12.f}), Color::Hex(0xFFF1A8));
    }
}

void Belt(Canvas& c, const Material&, Vec2 area) {
    Path body = Path::RoundedRect({0.f, 0.f, area.x, area.y}, area.y * 0.2f);
    c.Shadow(body, Color{0.f, 0.f, 0.f, 0.4f}, 20.f, {0.f, 14.f});
    c.Fill(body, Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0x5A6080), Color::Hex(0x2E3248)));
    // The dark surface runs from 12% to 88% of the height. That leaves a rail of 12% above and
    // below, and the circles sit in the middle of each, at 6% and 94%.
    c.Fill(Path::Rect({0.f, area.y * 0.12f, area.x, area.y * 0.76f}), Color::Hex(0x23263A));
    for (float x = 30.f; x < area.x; x += 90.f) {
        c.Fill(Path::Circle({x, area.y * 0.06f}, area.y * 0.035f), Color::Hex(0xB8BED6));
        c.Fill(Path::Circle({x, area.y * 0.94f}, area.y * 0.035f), Color::Hex(0xB8BED6));
    }
}

void Stripes(Canvas& c, const Material&, Vec2 area) {
    // The spacing equals DPConveyorBelt's default stripePeriod of 120, so the picture looks the
    // same when the scroll wraps back to 0. Change the two together.
    for (float x = 0.f; x < area.x; x += 120.f)
        c.Fill(Path::Polygon({{x, 0.f}, {x + 50.f, 0.f}, {x + 80.f, area.y}, {x + 30.f, area.y}}), palette::White.WithAlpha(0.06f));
}

void Dough(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    // At 400 wide the radius is 188, while DPPizza::OverDough accepts half the rect's width; on a
    // rect of that size a piece can land up to 12 past the drawn edge.
    const float r = area.x * 0.47f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.35f}, r * 0.08f, {0.f, r * 0.05f});
    c.Fill(Path::Circle(p, r), Paint::Radial(p, r, Color::Hex(0xF7D9A0), Color::Hex(0xD9A05B)));
    // The paler disc leaves a crust ring of 16% of the radius, about 30 units at the 400 size.
    c.Fill(Path::Circle(p, r * 0.84f), Color::Hex(0xF8E3B5));
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 30; ++i) {
        // Centres stay within 0.8 r, so at the 400 size the largest fleck reaches 150.4 + 7 =
        // 157.4, just inside the pale disc's 157.9.
        const float a = u(rng) * 2.f * kPi, d = u(rng) * r * 0.8f;
        c.Fill(Path::Circle({p.x + std::cos(a) * d, p.y + std::sin(a) * d}, 3.f + u(rng) * 4.f), Color::Hex(0xE8C287, 0.6f));
    }
}

void SauceLayer(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    Path blob = Blob(p, area.x * 0.42f, 7, 0.05f, 9);
    // White to light grey carries no hue, which leaves the sauce's colour to the tint
    // DPPizza::SetOrder puts on the image.
    c.Fill(blob, Paint::Radial({p.x - area.x * 0.1f, p.y - area.y * 0.1f}, area.x * 0.5f, Color::Hex(0xFFFFFF), Color::Hex(0xD8D8D8)));
    Gloss(c, {p.x - area.x * 0.15f, p.y - area.y * 0.18f}, {area.x * 0.12f, area.y * 0.05f}, -20.f, 0.35f);
}

void CheeseLayer(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    // The mean radius is 0.38 of the width against the sauce's 0.42, so at 400 about 16 units of
    // sauce show around the cheese.
    Path blob = Blob(p, area.x * 0.38f, 9, 0.1f, 4);
    c.Fill(blob, Color::Hex(0xFFD84A, 0.92f));
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 14; ++i) {
        // Spot centres stay within 120 of the middle at the 400 size, short of the blob's smallest
        // radius of 136.8.
        const float a = u(rng) * 2.f * kPi, d = u(rng) * area.x * 0.3f;
        c.Fill(Path::Ellipse({p.x + std::cos(a) * d, p.y + std::sin(a) * d}, {area.x * 0.04f, area.x * 0.025f}), Color::Hex(0xF2B233, 0.8f));
    }
    Gloss(c, {p.x - area.x * 0.12f, p.y - area.y * 0.15f}, {area.x * 0.1f, area.y * 0.04f}, -20.f, 0.5f);
}

void Pepperoni(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    const float r = area.x * 0.44f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.3f}, r * 0.15f, {0.f, r * 0.08f});
    c.Fill(Path::Circle(p, r), Paint::Radial(p, r, Color::Hex(0xD8402A), Color::Hex(0xA8261A)));
    // Offsets are shares of the radius. The farthest, (0.45, 0.15), lies about 0.47 r out, so with
    // its own 0.1 r the dot stays well inside the slice.
    const Vec2 dots[] = {{-0.4f, -0.2f}, {0.3f, -0.35f}, {0.1f, 0.35f}, {-0.2f, 0.2f}, {0.45f, 0.15f}};
    for (Vec2 d : dots) c.Fill(Path::Circle({p.x + d.x * r, p.y + d.y * r}, r * 0.1f), Color::Hex(0xF2A08A));
    Gloss(c, {p.x - r * 0.3f, p.y - r * 0.4f}, {r * 0.3f, r * 0.12f}, -25.f, 0.45f);
}

void Meatball(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    const float r = area.x * 0.42f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.35f}, r * 0.2f, {0.f, r * 0.12f});
    // The gradient's centre sits up and to the left to make the ball look round. The far rim is
    // about 1.42 r from there, so a radius of 1.4 r spreads the shading over nearly the whole
    // ball.
    c.Fill(Path::Circle(p, r), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.4f, Color::Hex(0xA8683E), Color::Hex(0x5E3219)));
    std::mt19937 rng(12);
    std::uniform_real_distribution<float> u(-1.f, 1.f);
    // The specks fill a square of ±0.6 r. Its corners are 0.85 r out, so even there a speck of
    // 0.08 r stays on the ball.
    for (int i = 0; i < 10; ++i) c.Fill(Path::Circle({p.x + u(rng) * r * 0.6f, p.y + u(rng) * r * 0.6f}, r * 0.08f), Color::Hex(0x4A2411, 0.7f));
    Gloss(c, {p.x - r * 0.3f, p.y - r * 0.4f}, {r * 0.3f, r * 0.14f}, -25.f, 0.5f);
}

void Pepper(Canvas& c, Vec2 area, Color color) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    const float r = area.x * 0.4f;
    Path ring = Path::Circle(p, r);
    c.Shadow(ring, Color{0.f, 0.f, 0.f, 0.25f}, r * 0.1f, {0.f, r * 0.06f});
    // Stroked rather than filled, so the pizza shows through the gaps. At 100 wide the ring's
    // radius is 40 and its width 11.2, covering 34.4 to 45.6.
    c.Stroke(ring, r * 0.28f, color);
    c.Stroke(Path::Circle(p, r * 0.5f), r * 0.12f, Shade(color, 0.25f));
    c.Stroke(Path().MoveTo({p.x - r * 0.5f, p.y}).LineTo({p.x + r * 0.5f, p.y}), r * 0.1f, Shade(color, 0.25f));
}
void GreenPepper(Canvas& c, const Material&, Vec2 area) { Pepper(c, area, Color::Hex(0x3FAE45)); }
void YellowPepper(Canvas& c, const Material&, Vec2 area) { Pepper(c, area, Color::Hex(0xF2C230)); }

void Bottle(Canvas& c, Vec2 area, Color body, Color cap) {
    // Upside-down squeeze bottle: the nozzle at the bottom centre.
    const float w = area.x, h = area.y;
    Path shape = Path::RoundedRect({w * 0.18f, h * 0.02f, w * 0.64f, h * 0.7f}, w * 0.2f);
    c.Shadow(shape, Color{0.f, 0.f, 0.f, 0.35f}, w * 0.06f, {0.f, h * 0.02f});
    c.Fill(shape, Paint::Linear({w * 0.18f, 0.f}, {w * 0.82f, 0.f}, Shade(body, 0.25f), Shade(body, -0.2f)));
    // The cap starts at 0.68 h, above the body's end at 0.72 h, and is painted over it to hide the
    // joint. It ends at 0.82 h, where the nozzle begins.
    c.Fill(Path::RoundedRect({w * 0.26f, h * 0.68f, w * 0.48f, h * 0.14f}, w * 0.05f), cap);
    // The nozzle narrows to a tip on the bottom edge at the centre: 6.4 wide at y = 300 for a 160
    // x 300 bottle. Code that pours from the bottle's bottom centre relies on this.
    c.Fill(Path::Polygon({{w * 0.38f, h * 0.82f}, {w * 0.62f, h * 0.82f}, {w * 0.52f, h}, {w * 0.48f, h}}), cap);
    c.Fill(Path::RoundedRect({w * 0.3f, h * 0.25f, w * 0.4f, h * 0.2f}, w * 0.06f), palette::White.WithAlpha(0.85f));
    c.Fill(Path::Circle({w * 0.5f, h * 0.35f}, w * 0.07f), body);
    Gloss(c, {w * 0.34f, h * 0.14f}, {w * 0.08f, h * 0.08f}, 0.f, 0.6f);
}
void TomatoBottle(Canvas& c, const Material&, Vec2 area) { Bottle(c, area, Color::Hex(0xE8402A), Color::Hex(0xFFFFFF)); }
void RanchBottle(Canvas& c, const Material&, Vec2 area) { Bottle(c, area, Color::Hex(0xF4EBD0), Color::Hex(0x5CD65C)); }

void Tray(Canvas& c, const Material&, Vec2 area) {
    Path tray = Path::RoundedRect({area.x * 0.04f, area.y * 0.1f, area.x * 0.92f, area.y * 0.8f}, area.y * 0.18f);
    c.Shadow(tray, Color{0.f, 0.f, 0.f, 0.35f}, 14.f, {0.f, 8.f});
    c.Fill(tray, Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0xDADDE8), Color::Hex(0x9AA0BA)));
    // The well is inset by 6% of the width and 10% of the height on each side, which leaves the
    // lighter metal as a rim.
    c.Fill(Path::RoundedRect({area.x * 0.1f, area.y * 0.2f, area.x * 0.8f, area.y * 0.6f}, area.y * 0.12f), Color::Hex(0x7A809A));
}

void CheesePile(Canvas& c, const Material&, Vec2 area) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 60; ++i) {
        // Centres keep 15% of the width and 25% of the height clear, 30 units each at 200 x 120. A
        // shred reaches about 12 from its centre at any angle, so none is cut off.
        const Vec2 p{area.x * (0.15f + 0.7f * u(rng)), area.y * (0.25f + 0.5f * u(rng))};
        c.Save();
        // Translate comes before Rotate so that each shred, drawn around the origin, turns about
        // its own centre. Save and Restore keep the moves from adding up over the loop.
        c.Translate(p);
        c.Rotate(u(rng) * 180.f);
        c.Fill(Path::RoundedRect({-area.x * 0.06f, -area.y * 0.02f, area.x * 0.12f, area.y * 0.04f}, area.y * 0.02f), Color::Hex(u(rng) < 0.5f ? 0xFFD84A : 0xF2B233));
        c.Restore();
    }
}

void Billboard(Canvas& c, const Material&, Vec2 area) {
    Path frame = Path::RoundedRect({0.f, 0.f, area.x, area.y}, 36.f);
    c.Shadow(frame, Color{0.f, 0.f, 0.f, 0.4f}, 18.f, {0.f, 10.f});
    c.Fill(frame, Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0xB07A4A), Color::Hex(0x7A4A26)));
    // The inset of 22 is the frame's width in fixed units, so it does not grow with the board.
    Path board = Path::RoundedRect({22.f, 22.f, area.x - 44.f, area.y - 44.f}, 22.f);
    c.Fill(board, Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0x2F4A3A), Color::Hex(0x22362A)));
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 20; ++i)
        c.Stroke(Path().MoveTo({40.f + u(rng) * (area.x - 80.f), 40.f + u(rng) * (area.y - 80.f)}).LineTo({40.f + u(rng) * (area.x - 80.f), 40.f + u(rng) * (area.y - 80.f)}),
                 2.f, palette::White.WithAlpha(0.04f));
}

void ChefHat(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x, h = area.y;
    // Joining the circles into one path gives them a single shadow and gradient. At 200 x 200 the
    // outer two reach down to y = 128, and the band, painted later from 112, covers their lower
    // ends.
    Path puff = Path::Circle({w * 0.3f, h * 0.42f}, w * 0.22f).Append(Path::Circle({w * 0.5f, h * 0.3f}, w * 0.26f)).Append(Path::Circle({w * 0.7f, h * 0.42f}, w * 0.22f));
    c.Shadow(puff, Color{0.f, 0.f, 0.f, 0.25f}, w * 0.04f, {0.f, h * 0.02f});
    c.Fill(puff, Paint::Linear({0.f, 0.f}, {0.f, h}, Color::Hex(0xFFFFFF), Color::Hex(0xE4E6F0)));
    Path band = Path::RoundedRect({w * 0.16f, h * 0.56f, w * 0.68f, h * 0.3f}, w * 0.06f);
    c.Fill(band, Paint::Linear({0.f, h * 0.56f}, {0.f, h * 0.86f}, Color::Hex(0xFFFFFF), Color::Hex(0xD6D9E6)));
    c.Stroke(band, w * 0.02f, Color::Hex(0xC2C6D8));
}

}  // namespace

// Defines a function whose static Drawing is built on the first call; later calls return the same
// object, so callers may keep the reference. The fn argument includes its own parentheses.
#define POFO_PIZZA_DRAWING(fn, name, w, h, body) \
    const engine::Drawing& fn { static const engine::Drawing d{name, {w, h}, body, kNoInputs}; return d; }

POFO_PIZZA_DRAWING(PizzaKitchen(), "pizza/kitchen", 0.f, 0.f, Kitchen)
POFO_PIZZA_DRAWING(PizzaBelt(), "pizza/belt", 0.f, 0.f, Belt)
POFO_PIZZA_DRAWING(PizzaBeltStripes(), "pizza/stripes", 0.f, 0.f, Stripes)
POFO_PIZZA_DRAWING(PizzaDough(), "pizza/dough", 400.f, 400.f, Dough)
POFO_PIZZA_DRAWING(PizzaSauceLayer(), "pizza/sauce", 400.f, 400.f, SauceLayer)
POFO_PIZZA_DRAWING(PizzaCheeseLayer(), "pizza/cheese", 400.f, 400.f, CheeseLayer)
POFO_PIZZA_DRAWING(PizzaPepperoni(), "pizza/pepperoni", 100.f, 100.f, Pepperoni)
POFO_PIZZA_DRAWING(PizzaMeatball(), "pizza/meatball", 100.f, 100.f, Meatball)
POFO_PIZZA_DRAWING(PizzaTray(), "pizza/tray", 0.f, 0.f, Tray)
POFO_PIZZA_DRAWING(PizzaCheesePile(), "pizza/cheesepile", 200.f, 120.f, CheesePile)
POFO_PIZZA_DRAWING(PizzaBillboard(), "pizza/billboard", 0.f, 0.f, Billboard)
POFO_PIZZA_DRAWING(PizzaChefHat(), "pizza/chefhat", 200.f, 200.f, ChefHat)

const engine::Drawing& PizzaBottle(bool ranch) {
    static const engine::Drawing tomato{"pizza/bottle-tomato", {160.f, 300.f}, TomatoBottle, kNoInputs};
    static const engine::Drawing white{"pizza/bottle-ranch", {160.f, 300.f}, RanchBottle, kNoInputs};
    // Both bottles are built on the first call, whichever one is asked for.
    return ranch ? white : tomato;
}

const engine::Drawing& PizzaPepper(int model) {
    static const engine::Drawing green{"pizza/pepper-green", {100.f, 100.f}, GreenPepper, kNoInputs};
    static const engine::Drawing yellow{"pizza/pepper-yellow", {100.f, 100.f}, YellowPepper, kNoInputs};
    // Even models are green and odd ones yellow, so PlaceTopping's random 0 or 1 picks between
    // them and larger numbers repeat the pair.
    return model % 2 ? yellow : green;
}

}  // namespace pofo::art
