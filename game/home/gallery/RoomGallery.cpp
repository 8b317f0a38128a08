// Writes each of the house's rooms (with their pieces of furniture in their first looks),
// every piece in each of its looks, the city map and its backdrop to PNGs for a person to
// look at: pofo_room_gallery OUT_DIR.
#include <cstdio>
#include <string>

#include "engine/render/Drawing.h"
#include "engine/render/ImageIO.h"
#include "game/home/CityArt.h"
#include "game/home/HouseFurnitureArt.h"
#include "game/home/HouseRoomArt.h"

namespace {

using namespace pofo::art;

// Room `room` as the house shows it: the shell's picture with its pieces over it.
engine::Drawing FurnishedRoom(int room, int variant, bool gold) {
    return {"Furnished" + std::to_string(room), {1080.f, 1920.f}, [room, variant, gold](engine::Canvas& c, const engine::Material& m, engine::Vec2 area) {
                engine::Material shell = m;
                if (gold) shell.EnableKeyword(kRoomGold);
                HouseRoom(room).draw(c, shell, area);
                for (size_t p = 0; p < FurnitureArts().size(); ++p)
                    if (FurnitureArts()[p].room == room) DrawFurniturePiece(c, int(p), variant);
            }};
}

void Save(const engine::Image& pic, const std::string& path) {
    if (engine::SavePng(pic, path)) std::printf("wrote %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : ".";
    engine::Material none;
    for (int i = 0; i < kHouseRoomCount; ++i) {
        Save(engine::RenderDrawing(FurnishedRoom(i, 0, false), none, {540, 960}), out + "/room" + std::to_string(i) + ".png");
        // The room's three looks side by side.
        engine::Drawing sheet{"Sheet", {3240.f, 1920.f}, [i](engine::Canvas& c, const engine::Material& m, engine::Vec2 area) {
                                  for (int v = 0; v < 3; ++v) {
                                      c.Save();
                                      c.Translate({1080.f * v, 0.f});
                                      FurnishedRoom(i, v, false).draw(c, m, area);
                                      c.Restore();
                                  }
                              }};
        Save(engine::RenderDrawing(sheet, none, {1215, 720}), out + "/room" + std::to_string(i) + "-looks.png");
    }
    for (size_t p = 0; p < FurnitureArts().size(); ++p) {
        engine::Material gold;
        gold.EnableKeyword(kRoomGold);
        gold.SetFloat(kFurnitureVariant, 1);
        const FurnitureArt& a = FurnitureArts()[p];
        Save(engine::RenderDrawing(FurniturePiece(int(p)), gold, {int(a.box.w / 2), int(a.box.h / 2)}), out + "/piece-" + std::string(a.id) + "-gold.png");
    }
    engine::Material gold;
    gold.EnableKeyword(kRoomGold);
    gold.SetFloat(kRoomFloorIndex, 0);
    Save(engine::RenderDrawing(HouseRoom(3), gold, {540, 960}), out + "/room3-gold.png");
    Save(engine::RenderDrawing(CityMap(), none, {540, 960}), out + "/city.png");
    return 0;
}
