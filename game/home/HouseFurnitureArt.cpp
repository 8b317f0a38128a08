#include "game/home/HouseFurnitureArt.h"

#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/home/HouseRoomArt.h"

namespace pofo::art {

namespace {

constexpr std::array<FurnitureArt, 15> kPieces{{
    {"trophy", 1, {810.f, 990.f, 260.f, 610.f}, 3},
    {"trophyCarpet", 1, {290.f, 1230.f, 500.f, 690.f}, 3},
    {"bed", 2, {530.f, 840.f, 550.f, 640.f}, 3},
    {"nightstand", 2, {0.f, 880.f, 310.f, 570.f}, 3},
    {"picture", 2, {70.f, 540.f, 240.f, 290.f}, 3},
    {"bathtub", 3, {80.f, 1060.f, 920.f, 480.f}, 3},
    {"mirror", 3, {50.f, 500.f, 300.f, 390.f}, 3},
    {"fridge", 4, {20.f, 600.f, 310.f, 860.f}, 3},
    {"counter", 4, {680.f, 720.f, 400.f, 750.f}, 3},
    {"cauldron", 5, {690.f, 1080.f, 390.f, 420.f}, 3},
    {"labBench", 5, {20.f, 920.f, 330.f, 550.f}, 2},
    {"arcade", 6, {770.f, 800.f, 310.f, 680.f}, 3},
    {"tv", 6, {310.f, 500.f, 460.f, 320.f}, 3},
    {"hallDoor", 7, {760.f, 670.f, 300.f, 600.f}, 3},
    {"runner", 7, {210.f, 1250.f, 660.f, 670.f}, 3},
}};

}  // namespace

std::span<const FurnitureArt> FurnitureArts() { return kPieces; }

int FindFurnitureArt(std::string_view id) {
    for (size_t i = 0; i < kPieces.size(); ++i)
        if (kPieces[i].id == id) return int(i);
    return -1;
}

void DrawFurniturePiece(engine::Canvas& c, int piece, int variant) {
    if (piece < 0 || piece >= int(kPieces.size())) return;
    const FurnitureArt& a = kPieces[size_t(piece)];
    if (variant < 0 || variant >= a.looks) variant = 0;
    if (a.room <= 4) DrawFurnitureLookA(c, a.id, variant);
    else DrawFurnitureLookB(c, a.id, variant);
}

const engine::Drawing& FurniturePiece(int piece) {
    static const std::vector<engine::DrawingInput> inputs{{std::string(kFurnitureVariant)}, {std::string(kRoomGold)}};
    static const std::deque<engine::Drawing> drawings = [] {
        std::deque<engine::Drawing> out;
        for (size_t p = 0; p < kPieces.size(); ++p) {
            const engine::RectF box = kPieces[p].box;
            auto draw = [p, box](engine::Canvas& c, const engine::Material& m, Vec2) {
                const int variant = int(std::lround(m.GetFloat(kFurnitureVariant, 0.f)));
                c.Translate({-box.x, -box.y});
                DrawFurniturePiece(c, int(p), variant);
                if (!m.IsKeywordEnabled(kRoomGold)) return;
                // Gold over the piece only: its own pixels take the tint.
                c.PushLayer();
                DrawFurniturePiece(c, int(p), variant);
                c.PopLayer(0.6f, [](const Color& px, Vec2) {
                    float l = 0.3f * px.r + 0.59f * px.g + 0.11f * px.b;
                    return Color{palette::Gold.r * (0.5f + l), palette::Gold.g * (0.5f + l), palette::Gold.b * (0.4f + l), px.a};
                });
            };
            out.push_back(engine::Drawing{"Furniture_" + std::string(kPieces[p].id), {box.w, box.h}, draw, inputs});
        }
        return out;
    }();
    return drawings[size_t(piece >= 0 && piece < int(kPieces.size()) ? piece : 0)];
}

}  // namespace pofo::art
