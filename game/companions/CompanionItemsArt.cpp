// The companions' accessories, the crates and the species icons.
#include <algorithm>
#include <array>
#include <string>
#include <memory>

#include "game/art/ArtKit.h"
#include "game/companions/CompanionArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

const IconLook kGoldLook{palette::GoldLight, palette::Gold, palette::GoldEdge, 4.f, 0.2f};

// Derives a whole icon look from one colour: lightened by 0.3 for the highlight, the colour
// itself, and darkened by 0.55 for the edge.
IconLook LookOf(uint32_t hex) {
    const Color c = Color::Hex(hex);
    return {engine::Lighten(c, 0.3f), c, engine::Lighten(c, -0.55f), 4.f, 0.2f};
}

void Bow(Canvas& c) {
    const IconLook look = LookOf(0xFF4F8B);
    IconShape(c, RoundedPolygon({{14, 34}, {64, 60}, {14, 96}}, 10), 34, 96, look);
    IconShape(c, RoundedPolygon({{114, 34}, {64, 60}, {114, 96}}, 10), 34, 96, look);
    IconShape(c, Path::Circle({64, 64}, 15), 50, 80, look);
    Gloss(c, {34, 50}, {9, 5}, -20, 0.5f);
}

void Crown(Canvas& c) {
    IconShape(c, Path::Polygon({{14, 104}, {14, 40}, {40, 72}, {64, 26}, {88, 72}, {114, 40}, {114, 104}}), 26, 104, kGoldLook);
    for (auto [x, col] : {std::pair{36.f, 0xFF3A6B}, std::pair{64.f, 0x3AC8FF}, std::pair{92.f, 0x5CD65C}})
        c.Fill(Path::Circle({x, 88}, 8), Color::Hex(col));
    // Each ball's centre sits 2 above its spike's tip: 38 over the outer tips at 40, 24 over the
    // middle one at 26.
    for (float x : {14.f, 64.f, 114.f}) c.Fill(Path::Circle({x, x == 64 ? 24.f : 38.f}, 7), palette::GoldLight);
}

void PartyHat(Canvas& c) {
    IconShape(c, RoundedPolygon({{64, 12}, {100, 112}, {28, 112}}, 6), 12, 112, LookOf(0x7A5CFF));
    // The bands are plain 90-wide rectangles, so the clip to the hat's own shape gives them
    // slanted ends. It must be popped before the pompom, most of which lies outside the cone.
    c.PushClip(RoundedPolygon({{64, 12}, {100, 112}, {28, 112}}, 6));
    for (float y : {44.f, 76.f, 104.f}) c.Fill(Path::Rect(RectF{20, y, 90, 10}), Color::Hex(0xFFC93C));
    c.PopClip();
    IconShape(c, Path::Circle({64, 14}, 12), 2, 26, LookOf(0xFF6B8B));
}

void Sunglasses(Canvas& c) {
    const Color frame = Color::Hex(0x2E2545);
    for (float x : {36.f, 92.f}) {
        Path lens = Path::RoundedRect(RectF{x - 26, 44, 52, 38}, 14);
        c.Fill(lens, Paint::Linear({0, 44}, {0, 82}, Color::Hex(0x4B3F72), Color::Hex(0x15102A)));
        c.Stroke(lens, 6, frame);
        Gloss(c, {x - 10, 54}, {10, 4}, -20, 0.6f);
    }
    c.Stroke(Path().MoveTo({62, 56}).QuadTo({64, 50}, {66, 56}), 6, frame);
}

void Scarf(Canvas& c) {
    const IconLook look = LookOf(0x3AB0FF);
    IconShape(c, Path::RoundedRect(RectF{8, 40, 112, 32}, 16), 40, 72, look);
    IconShape(c, Path::RoundedRect(RectF{76, 58, 28, 58}, 10), 58, 116, look);
    for (float x : {30.f, 58.f, 86.f}) c.Fill(Path::Rect(RectF{x, 40, 9, 32}), Color::Hex(0xFFFFFF).WithAlpha(0.55f));
    for (float x : {80.f, 88.f, 96.f}) c.Stroke(Path().MoveTo({x, 112}).LineTo({x, 124}), 4, Color::Hex(0x1F78C8));
}

// Names a colour by its channels cut to whole numbers, so 0.5 gives 127. Alpha is left out: two
// colours that differ in alpha alone get the same tag.
std::string ColorTag(Color c) {
    return std::to_string(int(c.r * 255)) + "-" + std::to_string(int(c.g * 255)) + "-" + std::to_string(int(c.b * 255));
}

using Painter = void (*)(Canvas&);
// The position here is the accessory's index, and AccessoryPlace uses the same order in its cases.
// A count raised without a new painter would leave a null entry at the end.
constexpr std::array<Painter, kPetAccessoryCount> kAccessories{Bow, Crown, PartyHat, Sunglasses, Scarf};

// Head top, eyes and neck of each species in its design box.
struct Head {
    Vec2 top, eyes, neck;
};
// Rows are found by the number of the PetSpecie value. The points follow the species drawings by
// hand: DrawCat puts the eyes at (164, 118) and (204, 118), which fits the first row's (182, 118),
// so moving a face there calls for a change here.
constexpr std::array<Head, kPetSpecieCount> kHeads{{{{172, 62}, {182, 118}, {166, 166}},
                                                   {{172, 60}, {180, 118}, {164, 166}},
                                                   {{172, 62}, {182, 120}, {166, 168}},
                                                   {{146, 82}, {156, 138}, {150, 206}},
                                                   {{172, 80}, {182, 126}, {164, 172}}}};

}  // namespace

// Builds each accessory's drawing on its first request and keeps it for the rest of the run, so
// the returned reference stays valid. An index out of range is clamped to the first or last
// accessory.
const engine::Drawing& PetAccessory(int index) {
    static std::array<std::unique_ptr<engine::Drawing>, kPetAccessoryCount> made;
    const size_t i = size_t(std::clamp(index, 0, kPetAccessoryCount - 1));
    if (!made[i]) {
        Painter paint = kAccessories[i];
        made[i] = std::make_unique<engine::Drawing>(engine::Drawing{
            "PetAccessory" + std::to_string(i), {128, 128}, [paint](Canvas& c, const Material&, Vec2) { paint(c); },
            std::vector<engine::DrawingInput>{}});
    }
    return *made[i];
}

// Works from the species' head points, with y growing downwards: for the first row the crown goes
// from the head top (172, 62) to (172, 52), and the scarf from the neck (166, 166) to (166, 178).
// An index other than 0 to 3 takes the neck placing.
AccessorySpot AccessoryPlace(PetSpecie specie, int index) {
    const Head& h = kHeads[size_t(std::clamp(int(specie), 0, kPetSpecieCount - 1))];
    switch (index) {
        case 0: return {{h.top.x - 30, h.top.y + 8}, 52};  // a bow on one side of the head
        case 1: return {{h.top.x, h.top.y - 10}, 74};
        case 2: return {{h.top.x + 4, h.top.y - 26}, 66};
        case 3: return {h.eyes, 86};
        default: return {{h.neck.x, h.neck.y + 12}, 92};
    }
}

// The lambda copies the specie and colour, so the drawing can outlive this call. Both also go into
// the name, which keeps the icons of different species and colours apart.
engine::Drawing SpecieIcon(PetSpecie specie, Color color) {
    engine::Drawing d;
    d.name = "PetSpecieIcon" + std::to_string(int(specie)) + "/" + ColorTag(color);
    d.size = {128, 128};
    d.inputs = std::vector<engine::DrawingInput>{};
    d.draw = [specie, color](Canvas& c, const Material&, Vec2) {
        IconShape(c, Path::Circle({64, 64}, 56), 8, 120, {Shade(color, 0.35f), color, Shade(color, -0.5f), 5.f, 0.25f});
        c.PushClip(Path::Circle({64, 64}, 52));
        // The species' head, from its drawing with a neutral cream look.
        Material m;
        m.SetColor("_Color1", Color::Hex(0xFFF1DD));
        m.SetColor("_Color2", Color::Hex(0xFFFFFF));
        m.SetColor("_Color3", Shade(color, -0.35f));
        m.SetFloat("_PetType", float(int(specie == PetSpecie::Dog ? PetType::GoldenRetriever : PetType::Tabby)));
        m.SetFloat("_PetSkin", specie == PetSpecie::Raccoon ? 5.f : 0.f);
        c.Save();
        c.Translate({64, 70});
        c.Scale(0.6f, 0.6f);
        const Head& h = kHeads[size_t(int(specie))];
        // Moves the point 8 left of and 16 above the eyes to the origin, which the steps above
        // then scale by 0.6 and set at (64, 70). The eyes so end up at (68.8, 79.6) for each
        // species.
        c.Translate({-(h.eyes.x - 8), -(h.eyes.y - 16)});
        PetDrawing(specie).draw(c, m, {256, 256});
        c.Restore();
        c.PopClip();
    };
    return d;
}

engine::Drawing CratePicture(PetSpecie specie, Color color) {
    engine::Drawing d;
    d.name = "PetCrate" + std::to_string(int(specie)) + "/" + ColorTag(color);
    d.size = {256, 256};
    // The opening screen brightens the crate before it bursts.
    d.inputs = std::vector<engine::DrawingInput>{{"_Brightness", 0.05f}};
    // Built once here and copied into the lambda, so repainting the crate doesn't build the icon
    // again.
    engine::Drawing icon = SpecieIcon(specie, color);
    d.draw = [color, icon](Canvas& c, const Material& m, Vec2 area) {
        const float bright = std::clamp(m.GetFloat("_Brightness", 0), 0.f, 1.f);
        // The crate goes into a layer only when it is brightened. The value doesn't change during
        // the call, so the PopLayer at the end, under the same condition, stays paired with this
        // push.
        if (bright > 0) c.PushLayer();
        GroundShadow(c, {128, 240}, {104, 12}, 0.35f);
        const Color wood = Color::Hex(0xC98A4B), dark = Color::Hex(0x7A4A22);
        const IconLook woodLook{Shade(wood, 0.25f), wood, dark, 6.f, 0.f};
        // The box, its planks and its lid.
        IconShape(c, Path::RoundedRect(RectF{24, 74, 208, 160}, 16), 74, 234, woodLook);
        for (float y : {114.f, 154.f, 194.f}) c.Stroke(Path().MoveTo({34, y}).LineTo({222, y}), 4, Shade(wood, -0.3f));
        IconShape(c, Path::RoundedRect(RectF{14, 52, 228, 44}, 14), 52, 96, {Shade(color, 0.3f), color, Shade(color, -0.55f), 6.f, 0.2f});
        // A ribbon down the front, in the species' colour.
        c.Fill(Path::Rect(RectF{112, 96, 32, 138}), Shade(color, -0.1f));
        for (Vec2 n : {Vec2{40, 112}, Vec2{216, 112}, Vec2{40, 216}, Vec2{216, 216}}) {
            c.Fill(Path::Circle(n, 6), Color::Hex(0xE8E0D0));
            c.Stroke(Path::Circle(n, 6), 2.5f, dark);
        }
        c.Save();
        c.Translate({78, 108});
        // The icon's 128 box shrinks to 100 and lands at x 78 to 178, centred on the crate at 128,
        // over the ribbon.
        c.Scale(100.f / 128.f, 100.f / 128.f);
        icon.draw(c, m, area);
        c.Restore();
        // A question mark tag: nobody knows who is inside.
        IconShape(c, Path::Circle({212, 50}, 26), 24, 76, {palette::GoldLight, palette::Gold, palette::GoldEdge, 4.f, 0.25f});
        c.Stroke(Path().MoveTo({203, 42}).QuadTo({204, 30}, {213, 31}).QuadTo({224, 33}, {221, 44}).QuadTo({218, 50}, {212, 54}).LineTo({212, 58}),
                 6, palette::GoldEdge);
        c.Fill(Path::Circle({212, 67}, 4), palette::GoldEdge);
        Gloss(c, {60, 64}, {26, 6}, 0, 0.45f);
        if (bright > 0)
            c.PopLayer(1.f, [bright](const Color& in, Vec2) {
                // Moves each pixel up to 60% towards a warm white and keeps its alpha, so the area
                // around the crate stays clear. At full brightness a red of 0.2 becomes 0.68.
                return engine::Lerp(in, Color{1.f, 0.98f, 0.85f, in.a}, bright * 0.6f);
            });
    };
    return d;
}

const engine::Drawing& RevealGlow() {
    static const engine::Drawing d{"PetRevealGlow", {512, 512}, [](Canvas& c, const Material&, Vec2) {
        const Vec2 o{256, 256};
        c.Fill(Path::Circle(o, 250), Paint::Radial(o, 250, Color{1.f, 0.95f, 0.6f, 0.75f}, Color{1.f, 0.85f, 0.3f, 0.f}));
        // Twelve beams, 30 degrees apart, go once round the circle. Each widens from 28 to 80 over
        // its length of 250, about 18 degrees, which leaves gaps between them.
        for (int i = 0; i < 12; ++i) {
            c.Save();
            c.Translate(o);
            c.Rotate(i * 30.f);
            c.Fill(Path::Polygon({{-14, 0}, {14, 0}, {40, -250}, {-40, -250}}),
                   Paint::Linear({0, 0}, {0, -250}, Color{1.f, 1.f, 0.85f, 0.55f}, Color{1.f, 0.9f, 0.5f, 0.f}));
            c.Restore();
        }
        c.Fill(Path::Circle(o, 90), Paint::Radial(o, 90, Color{1, 1, 1, 0.9f}, Color{1, 1, 0.9f, 0}));
    }, std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace pofo::art
