/*
 * Draws the wardrobe's pictures as vector shapes in a 128 by 128 box, by slot and index.
 * WearablePicture builds a table of drawings on first use; each entry holds a callback that opens
 * the cloth effect, hands the canvas to its slot's painter and closes the effect. The painters
 * choose a shape by index and take colours from one shared table, or fixed ones where a piece
 * needs them. The gold skin's icon stands apart and is painted without the cloth steps.
 */
#include "game/home/wardrobe/WardrobeArt.h"

#include <array>
#include <string>

#include "game/art/ArtKit.h"
#include "game/art/ShirtArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Color;
using engine::Material;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kDesign = 128.f;
// Indexed directly by the wearable's index, so it needs at least kWearablesPerSlot entries; the
// flower also takes one colour per petal from it.
const std::array<uint32_t, 6> kColors = {0xFF5C5C, 0x5CA8FF, 0x5CD65C, 0xFFC93C, 0xB98CFF, 0xFF8EC7};

// Derives three tones from one colour, in the same order as the GoldLight, Gold, GoldEdge triples
// below; the negative amount gives the dark edge.
IconLook LookOf(uint32_t hex) {
    const Color c = Color::Hex(hex);
    return {engine::Lighten(c, 0.3f), c, engine::Lighten(c, -0.55f)};
}

void Hat(Canvas& c, int i) {
    const IconLook look = LookOf(kColors[size_t(i)]);
    switch (i) {
        case 0:  // cap
            // The two numbers after the shape are its top and bottom in y: this rectangle starts
            // at 40 and is 60 tall, hence 40 and 100. When a shape is moved or resized they must
            // follow, in the other IconShape calls too.
            IconShape(c, Path::RoundedRect(RectF{24, 40, 80, 60}, 30), 40, 100, look);
            IconShape(c, Path::RoundedRect(RectF{60, 86, 60, 14}, 7), 86, 100, look);
            break;
        case 1:  // crown
            IconShape(c, Path::Polygon({{16, 104}, {16, 40}, {40, 70}, {64, 28}, {88, 70}, {112, 40}, {112, 104}}), 28, 104,
                      {palette::GoldLight, palette::Gold, palette::GoldEdge});
            for (float x : {40.f, 64.f, 88.f}) c.Fill(Path::Circle({x, 90}, 6), Color::Hex(0xFF3A6B));
            break;
        case 2:  // top hat
            IconShape(c, Path::RoundedRect(RectF{36, 16, 56, 80}, 6), 16, 96, LookOf(0x3A2A5C));
            c.Fill(Path::Rect(RectF{36, 72, 56, 12}), Color::Hex(kColors[2]));
            // The brim is painted after the crown and covers its lower edge, from 92 to 96.
            IconShape(c, Path::RoundedRect(RectF{12, 92, 104, 14}, 7), 92, 106, LookOf(0x3A2A5C));
            break;
        case 3:  // beanie
            IconShape(c, Path::Ellipse({64, 76}, {46, 38}), 38, 114, look);
            c.Fill(Path::Rect(RectF{18, 90, 92, 20}), engine::Lighten(Color::Hex(kColors[3]), -0.2f));
            IconShape(c, Path::Circle({64, 34}, 12), 22, 46, look);
            break;
        case 4:  // party cone
            IconShape(c, Path::Polygon({{64, 10}, {104, 112}, {24, 112}}), 10, 112, look);
            for (float y : {50.f, 80.f}) c.Fill(Path::Circle({64, y}, 7), palette::White);
            break;
        // Index 5. Like the top hat it brings its own colours instead of the one its index has in
        // kColors.
        default:  // cowboy
            IconShape(c, Path::RoundedRect(RectF{38, 34, 52, 56}, 16), 34, 90, LookOf(0xC98A4B));
            IconShape(c, Path::Ellipse({64, 92}, {58, 14}), 78, 106, LookOf(0xC98A4B));
            c.Fill(Path::Rect(RectF{38, 74, 52, 8}), Color::Hex(0x7A3B1E));
            break;
    }
}

void Face(Canvas& c, int i) {
    const Color frame = Color::Hex(i == 1 ? 0x2E2545 : kColors[size_t(i)]);
    // Index 1 uses one opaque colour for frame and lens, which makes dark glasses; the other
    // glasses get a lens at 0.35 alpha, so the face shows through.
    const Color lens = i == 1 ? Color::Hex(0x2E2545) : Color{0.8f, 0.95f, 1.f, 0.35f};
    switch (i) {
        case 3:  // moustache
            // One half is described and s mirrors it about x = 64: the tip lands at 64 - 58 = 6,
            // then at 64 + 58 = 122.
            for (float s : {-1.f, 1.f}) {
                Path m;
                m.MoveTo({64, 60});
                m.CubicTo({64 + s * 20, 44}, {64 + s * 50, 52}, {64 + s * 58, 72});
                m.CubicTo({64 + s * 40, 66}, {64 + s * 24, 76}, {64, 68});
                m.Close();
                IconShape(c, m, 44, 76, LookOf(0x6B3F1D));
            }
            break;
        case 4:  // monocle
            c.Fill(Path::Circle({80, 60}, 24), Color{0.8f, 0.95f, 1.f, 0.35f});
            c.Stroke(Path::Circle({80, 60}, 24), 7, palette::Gold);
            c.Stroke(Path::Polygon({{96, 78}, {104, 116}}), 3, palette::Gold);
            break;
        default:
            for (float x : {36.f, 92.f}) {
                // The glasses differ here only in outline. Centres at 36 and 92 with radius 25
                // leave a gap from 61 to 67, which the bridge from 60 to 68 closes.
                Path eye = i == 2   ? Path::Star({x, 64}, 30, 14, 5)
                           : i == 5 ? Path::Circle({x, 64}, 26)
                                    : Path::Circle({x, 64}, 25);
                c.Fill(eye, lens);
                c.Stroke(eye, 7, frame);
            }
            c.Stroke(Path::Polygon({{60, 60}, {68, 60}}), 6, frame);
            break;
    }
}

void Neck(Canvas& c, int i) {
    const IconLook look = LookOf(kColors[size_t(i)]);
    switch (i) {
        case 0:  // bow tie
            IconShape(c, Path::Polygon({{14, 40}, {64, 62}, {14, 88}}), 40, 88, look);
            IconShape(c, Path::Polygon({{114, 40}, {64, 62}, {114, 88}}), 40, 88, look);
            IconShape(c, Path::Circle({64, 64}, 12), 52, 76, look);
            break;
        case 1:  // necklace
            c.Stroke(Path::Ellipse({64, 50}, {48, 30}), 5, palette::Gold);
            IconShape(c, Path::Star({64, 92}, 20, 9, 5), 72, 112, {palette::GoldLight, palette::Gold, palette::GoldEdge});
            break;
        case 2:  // scarf
            IconShape(c, Path::RoundedRect(RectF{10, 40, 108, 30}, 14), 40, 70, look);
            IconShape(c, Path::RoundedRect(RectF{78, 60, 26, 56}, 10), 60, 116, look);
            break;
        case 3:  // flower
            for (int k = 0; k < 6; ++k) {
                // Save and Restore keep each petal's turn separate; without them the moves and
                // angles would pile up. The petal lies 26 units off the origin, so turns of 0, 60
                // and on to 300 degrees set six of them in a ring.
                c.Save();
                c.Translate({64, 64});
                c.Rotate(k * 60.f);
                c.Fill(Path::Ellipse({0, -26}, {14, 22}), Color::Hex(kColors[size_t(k)]));
                c.Restore();
            }
            IconShape(c, Path::Circle({64, 64}, 14), 50, 78, {palette::GoldLight, palette::Gold, palette::GoldEdge});
            break;
        case 4:  // medal
            c.Fill(Path::Polygon({{44, 10}, {64, 60}, {84, 10}}), Color::Hex(kColors[1]));
            IconShape(c, Path::Circle({64, 82}, 30), 52, 112, {palette::GoldLight, palette::Gold, palette::GoldEdge});
            break;
        default:  // headphones
            c.Stroke(Path::Ellipse({64, 70}, {46, 46}), 9, Color::Hex(0x3A2A5C));
            for (float x : {18.f, 110.f}) IconShape(c, Path::RoundedRect(RectF{x - 14, 62, 28, 44}, 12), 62, 106, look);
            break;
    }
}

void Shirt(Canvas& c, int i) {
    Path tee = Path::Polygon({{40, 18}, {88, 18}, {120, 44}, {104, 64}, {92, 56}, {92, 116}, {36, 116}, {36, 56}, {24, 64}, {8, 44}});
    IconShape(c, tee, 18, 116, LookOf(kColors[size_t(i)]));
    // The stripes span the full width and the band the full height, so the clip trims them to the
    // shirt; it must be popped or later drawing would stay clipped. The pattern goes by i % 3: 0
    // and 3 are striped, 1 and 4 get a star, 2 and 5 a vertical band.
    c.PushClip(tee);
    const Color stripe = palette::White.WithAlpha(0.55f);
    if (i % 3 == 0)
        for (float y : {40.f, 64.f, 88.f}) c.Fill(Path::Rect(RectF{0, y, 128, 10}), stripe);
    else if (i % 3 == 1) c.Fill(Path::Star({64, 78}, 22, 10, 5), stripe);
    else c.Fill(Path::Rect(RectF{56, 0, 16, 128}), stripe);
    c.PopClip();
}

}  // namespace

// Shirts count 8, indices 0 to 7, because the printed and the team shirt follow the six plain
// ones; the other slots count 6.
int WearableCount(ItemType type) { return type == ItemType::Shirt ? kTeamShirt + 1 : kWearablesPerSlot; }

// The table is built once and the returned reference stays valid until the program ends. The
// slot's numeric value is the row, so a new ItemType needs a larger table and its own case in the
// switch.
const engine::Drawing& WearablePicture(ItemType type, int index) {
    static std::array<std::array<engine::Drawing, kWearablesPerSlot>, 4> drawings = [] {
        std::array<std::array<engine::Drawing, kWearablesPerSlot>, 4> d;
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < kWearablesPerSlot; ++i)
                d[size_t(t)][size_t(i)] = {"Wearable" + std::to_string(t) + "_" + std::to_string(i), {kDesign, kDesign},
                                           [t, i](Canvas& c, const Material& m, engine::Vec2) {
                                               // Runs when the picture is painted, after the loops
                                               // have ended, hence the capture of t and i by value.
                                               // The painter must stay between BeginCloth and
                                               // EndCloth.
                                               BeginCloth(c, m);
                                               switch (ItemType(t)) {
                                                   case ItemType::Hat: Hat(c, i); break;
                                                   case ItemType::Face: Face(c, i); break;
                                                   case ItemType::Accessory: Neck(c, i); break;
                                                   case ItemType::Shirt: Shirt(c, i); break;
                                               }
                                               EndCloth(c, m);
                                           },
                                           ClothInputs()};
        return d;
    }();
    // An index outside 0 to 5 falls back to picture 0. That includes 6 and 7, the printed and the
    // team shirt, so their pictures have to come from elsewhere.
    const int i = index < 0 || index >= kWearablesPerSlot ? 0 : index;
    return drawings[size_t(type)][size_t(i)];
}

const engine::Drawing& GoldSkinIcon() {
    // Ignores its material and lists no inputs, unlike the wearables, which declare theirs through
    // ClothInputs.
    static const engine::Drawing d{"GoldSkinIcon", {kDesign, kDesign},
                                   [](Canvas& c, const Material&, engine::Vec2) {
                                       IconShape(c, Path::Ellipse({64, 70}, {48, 44}), 26, 114,
                                                 {palette::GoldLight, palette::Gold, palette::GoldEdge});
                                       c.Fill(Path::Circle({48, 64}, 7), palette::Ink);
                                       c.Fill(Path::Circle({80, 64}, 7), palette::Ink);
                                       Gloss(c, {44, 46}, {10, 6}, -20, 0.8f);
                                       c.Fill(Sparkle({100, 28}, 14), palette::White);
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace pofo::art
