// Renders the game's drawings to PNG contact sheets, to look at them while drawing.
// Usage: pofo_art_gallery OUT_DIR
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawingCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ImageIO.h"
#include "engine/render/TextRasterizer.h"
#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/art/RoomArt.h"
#include "game/art/ShirtArt.h"
#include "game/art/UiArt.h"

using namespace engine;
using namespace pofo::art;

namespace {

// One picture on a sheet. The drawing is not owned and must outlive the Sheet call; setup may be
// empty, which leaves the material at its defaults.
struct Entry {
    std::string label;
    const Drawing* drawing;
    std::function<void(Material&)> setup;
    Vec2i size;
};

// Centres the text in a strip w wide whose top left corner is (x, y). The picture's origin is
// added because the rasterized text need not start at the corner of its layout.
void Label(Image& sheet, const std::string& text, int x, int y, int w) {
    TextStyle style;
    style.size = 20.f;
    style.color = Color::Hex(0x3A3050);
    style.hAlign = HAlign::Center;
    TextLayout layout = LayoutText(FontLibrary::Default(), text, style, {static_cast<float>(w), 0.f});
    TextPicture pic = RasterizeText(FontLibrary::Default(), layout, style);
    sheet.Blend(pic.image, x + static_cast<int>(pic.origin.x), y + static_cast<int>(pic.origin.y));
}

// Lays the entries out in a grid on a light backdrop and writes one PNG.
void Sheet(const std::string& path, const std::vector<Entry>& entries, int columns, Color backdrop) {
    int cellW = 0, cellH = 0;
    for (const Entry& e : entries) {
        cellW = std::max(cellW, e.size.x);
        cellH = std::max(cellH, e.size.y);
    }
    // The cells share one size, taken from the widest and the tallest entry. The 44 units of extra
    // height are 10 above the picture and 34 below it for the label.
    cellW += 20;
    cellH += 44;
    // Rounds up, so 13 entries in 5 columns take (13 + 4) / 5 = 3 rows. Columns must be at least
    // 1.
    int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Image sheet(cellW * columns, cellH * rows, backdrop.ToBytes());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // A fresh material for each entry keeps one look's settings out of the next.
        Material m;
        if (e.setup) e.setup(m);
        Image pic = RenderDrawing(*e.drawing, m, e.size);
        int cx = static_cast<int>(i % columns) * cellW, cy = static_cast<int>(i / columns) * cellH;
        // Smaller pictures are centred in the picture area. On the icon sheet a cell is 148 x 172,
        // so the 48 pixel coin lands 50 from the left and 50 from the top.
        sheet.Blend(pic, cx + (cellW - e.size.x) / 2, cy + 10 + (cellH - 44 - e.size.y) / 2);
        Label(sheet, e.label, cx, cy + cellH - 34, cellW);
    }
    // The path is printed only when saving succeeds, so the output lists the sheets that were
    // written.
    if (SavePng(sheet, path)) std::printf("wrote %s\n", path.c_str());
}

// The three stacked layers of one shape and state, as the house shows them.
const Drawing& Stacked(int shape, int state, bool rtx) {
    // A deque, because adding at its end leaves the earlier elements where they are. Callers keep
    // pointers to these drawings, and a vector would move them as it grows. Each call adds a new
    // drawing, even for a shape and state already made.
    static std::deque<Drawing> made;
    const Drawing* layers[] = {&PofoBodyOf(shape, state, rtx), &PofoEyesOf(shape, state, rtx), &PofoMouthOf(shape, state, rtx)};
    // The lambda copies the array of three pointers, so it does not depend on this call's locals.
    // The layers share one canvas, material and area and are drawn in array order, body first, so
    // that the face lies on top.
    made.push_back({layers[0]->name + "+face", {kPofoDesign, kPofoDesign}, [layers](Canvas& c, const Material& m, Vec2 area) {
                        for (const Drawing* d : layers) d->draw(c, m, area);
                    }});
    return made.back();
}

// Puts the eyes and mouth of shape 0, in the given state and without RTX, on the skibidi body. The
// deque keeps earlier references valid, as in Stacked.
const Drawing& SkibidiStacked(int state) {
    static std::deque<Drawing> made;
    made.push_back({"skibidi+face", {kPofoDesign, kPofoDesign}, [state](Canvas& c, const Material& m, Vec2 area) {
                        PofoSkibidiBody().draw(c, m, area);
                        PofoEyesOf(0, state, false).draw(c, m, area);
                        PofoMouthOf(0, state, false).draw(c, m, area);
                    }});
    return made.back();
}

// Indexed by shape number in ShapeSheets, so it needs an entry for each number below
// kPofoShapeCount, in the same order.
const char* const kShapeNames[] = {"Circle", "Square", "Pexu", "PofoMama", "Gomb"};
// Indexed by state number, with the same demand for kPofoStateCount.
const char* const kStateNames[] = {"normal", "evil", "radioactive", "woman"};

// Writes four sheets into a folder that must already exist: shapes by state, looks on four of
// them, special forms, and a few large pictures.
void ShapeSheets(const std::filesystem::path& out) {
    const Vec2i pet{220, 220};
    std::vector<Entry> grid;
    for (int shape = 0; shape < kPofoShapeCount; ++shape) {
        for (int state = 0; state < kPofoStateCount; ++state) {
            grid.push_back({std::string(kShapeNames[shape]) + " " + kStateNames[state], &Stacked(shape, state, false), {}, pet});
        }
        for (int state = 0; state < kPofoStateCount; ++state) {
            // Not each pair of shape and state has an RTX version; those without one are skipped
            // and leave no blank cell, so the next picture moves up.
            if (!PofoHasRtx(shape, state)) continue;
            grid.push_back({std::string(kStateNames[state]) + " RTX", &Stacked(shape, state, true), {}, pet});
        }
    }
    Sheet((out / "pofo_shapes.png").string(), grid, 7, Color::Hex(0xF3EEFF));

    // These return setups that run later, inside Sheet. They hold a view of the name and not a
    // copy, so the name must live until then, as a constant does.
    auto f = [](std::string_view name, float v) { return [name, v](Material& m) { m.SetFloat(name, v); }; };
    auto k = [](std::string_view name) { return [name](Material& m) { m.EnableKeyword(name); }; };
    // Sets both the shape and the opening, so the picture shows an open talking mouth without
    // relying on the default opening.
    auto talk = [](Material& m) {
        m.SetFloat(kMouthShape, static_cast<float>(MouthShape::Talking));
        m.SetFloat(kMouthOpen, 0.8f);
    };
    std::vector<Entry> looks;
    // Shapes 1 to 4, each paired with a different state, so four rows cover all the names in
    // kStateNames. The first pair gives the type for the plain braces after it.
    for (auto [shape, state] : {std::pair{1, 0}, {2, 1}, {3, 3}, {4, 2}}) {
        std::string who = std::string(kShapeNames[shape]) + " " + kStateNames[state];
        // One stacked drawing serves all ten looks, which differ only in their material.
        const Drawing* d = &Stacked(shape, state, false);
        looks.push_back({who + " hue .3", d, f(kPofoHue, 0.3f), pet});
        looks.push_back({"dirt 1", d, f(kDirtyLevel, 1.f), pet});
        looks.push_back({"foam 1", d, f(kSoapLevel, 1.f), pet});
        looks.push_back({"sick", d, f(kHealthyLevel, 0.f), pet});
        looks.push_back({"gold", d, k(kGoldSkin), pet});
        looks.push_back({"black", d, k(kBlackEffect), pet});
        looks.push_back({"hologram", d, k(kHologram), pet});
        looks.push_back({"talking", d, talk, pet});
        looks.push_back({"sad", d, f(kMouthShape, static_cast<float>(MouthShape::Sad)), pet});
        looks.push_back({"blink", d, f(kEyeOpen, 0.f), pet});
    }
    // Ten columns match the ten looks added per character, so each row is one character. Adding a
    // look means raising this number too. Only the first label in a row carries the name.
    Sheet((out / "pofo_shape_looks.png").string(), looks, 10, Color::Hex(0xF3EEFF));

    std::vector<Entry> forms = {
        {"skibidi", &SkibidiStacked(0), {}, pet},
        {"skibidi evil", &SkibidiStacked(1), {}, pet},
        {"skibidi talking", &SkibidiStacked(0), talk, pet},
        {"skibidi gold", &SkibidiStacked(0), k(kGoldSkin), pet},
        {"expired", &PofoExpiredBody(), {}, pet},
        {"expired hue .5", &PofoExpiredBody(), f(kPofoHue, 0.5f), pet},
    };
    // Labels count from 1 and forms from 0, so "evolution 1" is form 0. The entries after the loop
    // keep that shift.
    for (int i = 0; i < PofoEvolutionFormCount(); ++i) {
        forms.push_back({"evolution " + std::to_string(i + 1), &PofoEvolutionForm(i), {}, pet});
    }
    forms.push_back({"evolution 1 black", &PofoEvolutionForm(0), k(kBlackEffect), pet});
    forms.push_back({"evolution 2 holo", &PofoEvolutionForm(1), k(kHologram), pet});
    Sheet((out / "pofo_forms.png").string(), forms, 6, Color::Hex(0xF3EEFF));

    // A few at full size, to check the line work.
    const Vec2i big{420, 420};
    // Nine pictures of 420 in three columns make cells of 440 x 464 and a sheet of 1320 x 1392.
    // The forms are picked by fixed number, so their labels must be changed by hand if the order
    // of the forms changes.
    Sheet((out / "pofo_detail.png").string(),
          {{"Pexu evil", &Stacked(2, 1, false), {}, big},
           {"Gomb woman", &Stacked(4, 3, false), {}, big},
           {"Square radioactive", &Stacked(1, 2, false), {}, big},
           {"PofoMama RTX", &Stacked(3, 0, true), {}, big},
           {"expired", &PofoExpiredBody(), {}, big},
           {"skibidi", &SkibidiStacked(0), {}, big},
           {"king", &PofoEvolutionForm(0), {}, big},
           {"knight", &PofoEvolutionForm(2), {}, big},
           {"wizard", &PofoEvolutionForm(3), {}, big}},
          3, Color::Hex(0xF3EEFF));
}

}  // namespace

// Takes the output folder from the first argument, or uses "art" under the working directory. It
// renders one sheet after another, each from its own list, so a sheet can be added or dropped
// without touching the rest.
int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "art";
    // Done before the first sheet because the sheets, including those from ShapeSheets, are saved
    // straight into this folder. A folder that is already there is fine.
    std::filesystem::create_directories(out);
    const Vec2i pet{256, 256};
    auto f = [](std::string_view name, float v) { return [name, v](Material& m) { m.SetFloat(name, v); }; };
    auto k = [](std::string_view name) { return [name](Material& m) { m.EnableKeyword(name); }; };

    // One change per picture against the plain "normal" one, so a difference can be traced to a
    // single input.
    Sheet((out / "pofo_looks.png").string(),
          {
              {"normal", &PofoWhole(), {}, pet},
              {"hue 0.3", &PofoWhole(), f(kPofoHue, 0.3f), pet},
              {"hue 0.5", &PofoWhole(), f(kPofoHue, 0.5f), pet},
              {"hue 0.8", &PofoWhole(), f(kPofoHue, 0.8f), pet},
              {"dirt 0.4", &PofoWhole(), f(kDirtyLevel, 0.4f), pet},
              {"dirt 1", &PofoWhole(), f(kDirtyLevel, 1.f), pet},
              {"foam 0.4", &PofoWhole(), f(kSoapLevel, 0.4f), pet},
              {"foam 1", &PofoWhole(), f(kSoapLevel, 1.f), pet},
              {"health 0.5", &PofoWhole(), f(kHealthyLevel, 0.5f), pet},
              {"health 0", &PofoWhole(), f(kHealthyLevel, 0.f), pet},
              {"gold", &PofoWhole(), k(kGoldSkin), pet},
              {"black", &PofoWhole(), k(kBlackEffect), pet},
              {"hologram", &PofoWhole(), k(kHologram), pet},
          },
          5, Color::Hex(0xF3EEFF));

    // The material holds floats, so the enum is cast. The opening is set for the sad and neutral
    // mouths as well, at 0.
    auto mouth = [](MouthShape s, float open) {
        return [s, open](Material& m) {
            m.SetFloat(kMouthShape, static_cast<float>(s));
            m.SetFloat(kMouthOpen, open);
        };
    };
    Sheet((out / "pofo_faces.png").string(),
          {
              {"smile", &PofoWhole(), {}, pet},
              {"talk 0.3", &PofoWhole(), mouth(MouthShape::Talking, 0.3f), pet},
              {"talk 0.7", &PofoWhole(), mouth(MouthShape::Talking, 0.7f), pet},
              {"talk 1", &PofoWhole(), mouth(MouthShape::Talking, 1.f), pet},
              {"sad", &PofoWhole(), mouth(MouthShape::Sad, 0.f), pet},
              {"neutral", &PofoWhole(), mouth(MouthShape::Neutral, 0.f), pet},
              {"eyes half", &PofoWhole(), f(kEyeOpen, 0.5f), pet},
              {"asleep", &PofoWhole(), f(kEyeOpen, 0.f), pet},
              {"happy", &PofoWhole(), k(kEyeHappy), pet},
              {"look left", &PofoWhole(), [](Material& m) { m.SetVector(kLook, {-1.f, 0.3f, 0.f, 0.f}); }, pet},
          },
          5, Color::Hex(0xF3EEFF));

    const Vec2i icon{128, 128};
    // The coin appears twice, at 128 and at 48, to show how it holds up when small. The cell size
    // follows the larger pictures.
    Sheet((out / "icons.png").string(),
          {
              {"energy", &EnergyIcon(), {}, icon},
              {"clean", &CleanlinessIcon(), {}, icon},
              {"hunger", &HungerIcon(), {}, icon},
              {"health", &HealthIcon(), {}, icon},
              {"happy", &HappinessIcon(), {}, icon},
              {"coin", &CoinIcon(), {}, icon},
              {"ticket", &TicketIcon(), {}, icon},
              {"skip", &SkipTokenIcon(), {}, icon},
              {"level", &LevelStar(), {}, icon},
              {"coin 48", &CoinIcon(), {}, {48, 48}},
          },
          5, Color::Hex(0xFFF8EC));

    // Setup for panels and buttons: a main colour and, if one is given, a keyword. Without a
    // keyword none is switched on.
    auto col = [](std::uint32_t rgb, std::string_view keyword = {}) {
        return [rgb, keyword](Material& m) {
            m.SetColor(kUiColor, Color::Hex(rgb));
            if (!keyword.empty()) m.EnableKeyword(keyword);
        };
    };
    auto bar = [](std::uint32_t rgb, float fill) {
        return [rgb, fill](Material& m) {
            m.SetColor(kUiColor, Color::Hex(rgb));
            m.SetFloat(kUiFill, fill);
        };
    };
    // These backgrounds lay themselves out from the size asked for, so the sizes here change the
    // proportions and not just the scale. The pressed and disabled buttons use the same green as
    // Button's default, which leaves the keyword as the only difference from the plain one. The
    // bar at 0.02 shows the shortest level that is drawn.
    Sheet((out / "ui.png").string(),
          {
              {"panel", &PanelBackground(), {}, {420, 260}},
              {"panel blue", &PanelBackground(), col(0xDDF1FF), {420, 260}},
              {"button", &ButtonBackground(), {}, {320, 110}},
              {"pressed", &ButtonBackground(), col(0x5CD65C, kUiPressed), {320, 110}},
              {"disabled", &ButtonBackground(), col(0x5CD65C, kUiDisabled), {320, 110}},
              {"orange", &ButtonBackground(), col(0xFFA53A), {320, 110}},
              {"bar 0.8", &BarBackground(), bar(0x5CD65C, 0.8f), {320, 44}},
              {"bar 0.3", &BarBackground(), bar(0xFF5A5A, 0.3f), {320, 44}},
              {"bar 0.02", &BarBackground(), bar(0xFFC93C, 0.02f), {320, 44}},
          },
          3, Color::Hex(0xBFE3F5));

    // Half of the 1080 x 1920 design box each way, which keeps its proportions. The night room
    // sets only the wall colour, so floor and rug show their defaults.
    Sheet((out / "room.png").string(),
          {
              {"day", &RoomBackground(), {}, {540, 960}},
              {"night, mint", &RoomBackground(),
               [](Material& m) {
                   m.EnableKeyword(kRoomNight);
                   m.SetColor(kRoomWall, Color::Hex(0xCDEFE0));
               },
               {540, 960}},
          },
          2, Color::Hex(0xFFFFFF));

    ShapeSheets(out);
    // The shirt sheets, and Pofo's two worn shirts as their materials pick a cell and a look.
    auto cell = [](int sheet, Vec2 offset, std::string_view keyword = {}) {
        return [sheet, offset, keyword](Material& m) {
            // The sheet number matters to the printed shirts only; the team shirts choose by
            // offset alone, so their entries pass 0.
            m.SetFloat(kShirtSheet, float(sheet));
            m.SetVector(kShirtOffset, {offset.x, offset.y, 0.f, 0.f});
            if (!keyword.empty()) m.EnableKeyword(keyword);
        };
    };
    // "worn 5" asks for sheet 1, cell 1, which is design 4 + 1 = 5, the planet, and should match
    // that cell on sheet 1 above. The team shirts use the offsets of teams 3 and 8. Their height
    // of 205 comes from the 200 x 160 box: 256 x 0.8 = 204.8.
    Sheet((out / "shirts.png").string(),
          {{"sheet 0", &ShirtDesignSheet(0), {}, {256, 256}},
           {"sheet 1", &ShirtDesignSheet(1), {}, {256, 256}},
           {"worn 5", &WornDesignShirt(), cell(1, ShirtCellOffset(1)), {256, 256}},
           {"worn 5 gold", &WornDesignShirt(), cell(1, ShirtCellOffset(1), kGoldSkin), {256, 256}},
           {"Boca", &WornTeamShirt(), cell(0, TeamSheetOffset(3)), {256, 205}},
           {"Boca black", &WornTeamShirt(), cell(0, TeamSheetOffset(3), kBlackEffect), {256, 205}},
           {"River holo", &WornTeamShirt(), cell(0, TeamSheetOffset(8), kHologram), {256, 205}},
           {"Undefined", &WornTeamShirt(), {}, {256, 205}}},
          4, Color::Hex(0xF3EEFF));
    // A single entry in one column, for a close look at the whole figure; with margins and label
    // the sheet is 532 x 556.
    Sheet((out / "pofo_big.png").string(), {{"Pofo", &PofoWhole(), {}, {512, 512}}}, 1, Color::Hex(0xF3EEFF));
    return 0;
}
