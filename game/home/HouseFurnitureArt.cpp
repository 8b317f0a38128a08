/*
 * Joins the tables of the two halves of the house into one list and turns each entry into a
 * picture the size of its box. A piece's index in that list is what the lookup by id returns and
 * what the drawing calls take, so the order of the tables decides it. List and pictures are each
 * built once, on first use, and then stay unchanged.
 */
#include "game/home/HouseFurnitureArt.h"

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/home/HouseRoomArt.h"

namespace pofo::art {

namespace {

const std::vector<FurnitureArt>& Pieces() {
    static const std::vector<FurnitureArt> all = [] {
        std::vector<FurnitureArt> out;
        for (auto half : {FurnitureArtsA(), FurnitureArtsB()}) out.insert(out.end(), half.begin(), half.end());
        return out;
    }();
    return all;
}

}  // namespace

std::span<const FurnitureArt> FurnitureArts() { return Pieces(); }

int FindFurnitureArt(std::string_view id) {
    for (size_t i = 0; i < Pieces().size(); ++i)
        if (Pieces()[i].id == id) return int(i);
    return -1;
}

void DrawFurniturePiece(engine::Canvas& c, int piece, int variant) {
    if (piece < 0 || piece >= int(Pieces().size())) return;
    const FurnitureArt& a = Pieces()[size_t(piece)];
    a.draw(c, variant >= 0 && variant < a.looks ? variant : 0);
}

const engine::Drawing& FurniturePiece(int piece) {
    static const std::vector<engine::DrawingInput> inputs{{std::string(kFurnitureVariant)}, {std::string(kRoomGold)}};
    static const std::deque<engine::Drawing> drawings = [] {
        std::deque<engine::Drawing> out;
        for (size_t p = 0; p < Pieces().size(); ++p) {
            const engine::RectF box = Pieces()[p].box;
            auto draw = [p, box](engine::Canvas& c, const engine::Material& m, Vec2) {
                const int variant = int(std::lround(m.GetFloat(kFurnitureVariant, 0.f)));
                // Pieces draw in room units, so the box's corner moves to the origin: the trophy's
                // 810, 990 becomes 0, 0.
                c.Translate({-box.x, -box.y});
                DrawFurniturePiece(c, int(p), variant);
                if (!m.IsKeywordEnabled(kRoomGold)) return;
                // Gold over the piece only: its own pixels take the tint.
                c.PushLayer();
                DrawFurniturePiece(c, int(p), variant);
                c.PopLayer(0.6f, [](const Color& px, Vec2) {
                    // Brightness scales the gold: white gives l = 1 and 1.5 times its red, black
                    // 0.5 times. Alpha is kept, so clear pixels stay clear.
                    float l = 0.3f * px.r + 0.59f * px.g + 0.11f * px.b;
                    return Color{palette::Gold.r * (0.5f + l), palette::Gold.g * (0.5f + l), palette::Gold.b * (0.4f + l), px.a};
                });
            };
            out.push_back(engine::Drawing{"Furniture_" + std::string(Pieces()[p].id), {box.w, box.h}, draw, inputs});
        }
        return out;
    }();
    // An index out of range gets the first piece's picture, whereas DrawFurniturePiece draws
    // nothing for it.
    return drawings[size_t(piece >= 0 && piece < int(Pieces().size()) ? piece : 0)];
}

}  // namespace pofo::art
