#pragma once
// Shirts: the eight football teams' shirts (shared by the football game and the wardrobe, so
// a team looks the same on the pitch and at home), the printed shirt designs on their
// sheets, and the cloth look that gold, black and hologram give every piece of clothing.
//
// A sheet is a grid of cells; a cell is chosen by its offset on the sheet, the way a shader
// picks a region by a texture offset. The worn shirts read the sheet ("_Country", a sheet
// number) and the offset ("_CamisetaOffset", x and y in 0..1) from their material.
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "engine/render/Geometry.h"

namespace pofo::art {

inline constexpr std::string_view kShirtSheet = "_Country";
inline constexpr std::string_view kShirtOffset = "_CamisetaOffset";

// Teams 1..8 (the FutbolTeam numbers); anything else is a plain white shirt.
struct TeamColors {
    engine::Color a, b, c;  // the flag's bands, top to bottom or left to right
    bool vertical;          // bands side by side
};
const TeamColors& TeamColorsOf(int team);
void DrawTeamShirt(engine::Canvas& c, int team);  // in a 200 x 160 design box
const engine::Drawing& TeamShirtIcon(int team);
// The team shirts' sheet: a 3 x 3 grid, team t in cell t (row-major), Undefined's white in 0.
inline constexpr int kTeamSheetColumns = 3;
engine::Vec2 TeamSheetOffset(int team);
// The team whose cell `offset` points at; 0 for a point outside the grid.
int TeamAtOffset(engine::Vec2 offset);
// Pofo's football shirt, from its material's offset and cloth keywords.
const engine::Drawing& WornTeamShirt();

// Printed designs: sheets of four (2 x 2), design s on sheet s / 4, cell s mod 4.
inline constexpr int kShirtDesignsPerSheet = 4;
inline constexpr int kShirtSheetCount = 2;
inline constexpr int kShirtDesignCount = kShirtDesignsPerSheet * kShirtSheetCount;
engine::Vec2 ShirtCellOffset(int cell);
// The cell `offset` points at on a 2 x 2 sheet; 0 for a point outside it.
int ShirtCellAtOffset(engine::Vec2 offset);
void DrawShirtDesign(engine::Canvas& c, int design);  // in a 128 x 128 design box
const engine::Drawing& ShirtDesignIcon(int design);
// A whole sheet, its four designs in their cells (512 x 512).
const engine::Drawing& ShirtDesignSheet(int sheet);
// Pofo's printed shirt, from its material's sheet, offset and cloth keywords.
const engine::Drawing& WornDesignShirt();

// Gold, black and hologram on clothes: the piece is drawn into a layer between these two
// and recoloured when it is laid down. Plain clothes pass through untouched.
void BeginCloth(engine::Canvas& c, const engine::Material& m);
void EndCloth(engine::Canvas& c, const engine::Material& m);
// The keyword inputs clothes read, plus `extra`.
std::vector<engine::DrawingInput> ClothInputs(std::vector<engine::DrawingInput> extra = {});

}  // namespace pofo::art
