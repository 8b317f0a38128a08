// Writes each of the house's rooms, the city map and the surface catalogues to PNGs for a
// person to look at: pofo_room_gallery OUT_DIR.
#include <cstdio>
#include <string>

#include "engine/render/Drawing.h"
#include "engine/render/ImageIO.h"
#include "game/home/CityArt.h"
#include "game/home/HouseRoomArt.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : ".";
    using namespace pofo::art;
    for (int i = 0; i < kHouseRoomCount; ++i) {
        engine::Material m;
        engine::Image pic = engine::RenderDrawing(HouseRoom(i), m, {540, 960});
        std::string path = out + "/room" + std::to_string(i) + ".png";
        if (engine::SavePng(pic, path)) std::printf("wrote %s\n", path.c_str());
    }
    engine::Material gold;
    gold.EnableKeyword(kRoomGold);
    gold.SetFloat(kRoomFloorIndex, 0);
    if (engine::SavePng(engine::RenderDrawing(HouseRoom(3), gold, {540, 960}), out + "/room3-gold.png")) std::printf("wrote gold\n");
    engine::Material none;
    if (engine::SavePng(engine::RenderDrawing(CityMap(), none, {540, 960}), out + "/city.png")) std::printf("wrote city\n");
    return 0;
}
