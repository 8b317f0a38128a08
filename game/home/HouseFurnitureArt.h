#pragma once
// The rooms' customizable pieces of furniture as pictures: each piece stands in a box of its
// room's 1080 x 1920 design (y down) and is drawn alone in that box, clear around it, in one
// of its looks. The piece's sprite covers only its box, so a room blends a few small
// pictures over its opaque shell rather than whole screens.
#include <span>
#include <string_view>

#include "engine/render/Drawing.h"
#include "engine/render/Geometry.h"

namespace pofo::art {

inline constexpr std::string_view kFurnitureVariant = "_Variant";

struct FurnitureArt {
    std::string_view id;  // what content names it by
    int room = 0;
    engine::RectF box;
    int looks = 1;  // how many variants it has pictures for
    void (*draw)(engine::Canvas& c, int variant) = nullptr;  // a look in range, in room units
};

std::span<const FurnitureArt> FurnitureArts();
// Its index in FurnitureArts(), or -1.
int FindFurnitureArt(std::string_view id);
// Piece `piece` in look `variant` (out of range: its first), at its place in the room's box.
void DrawFurniturePiece(engine::Canvas& c, int piece, int variant);
// The piece's picture, as big as its box: inputs "_Variant" (the look) and "_GOLDMODE_ON".
const engine::Drawing& FurniturePiece(int piece);

// The pieces of each half of the house, each file's with its pictures.
std::span<const FurnitureArt> FurnitureArtsA();  // rooms 1..4
std::span<const FurnitureArt> FurnitureArtsB();  // rooms 5..7

}  // namespace pofo::art
