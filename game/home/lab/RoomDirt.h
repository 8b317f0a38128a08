#pragma once
// The dirt a potion's blast leaves on the rooms: soot, splashes and drips in the potion's
// colour over each room's picture, shown while the room's material has "_SHOWDIRT_ON" and
// tinted by "_DirtColor". It lasts until the scene reloads, since nothing turns it off.
#include <vector>

#include "engine/render/Drawing.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace pofo {

inline constexpr const char* kShowDirt = "_SHOWDIRT_ON";
inline constexpr const char* kDirtColor = "_DirtColor";

// Drawn in the rooms' 1080 x 1920 box; clear while the keyword is off.
const engine::Drawing& RoomDirtDrawing();

// Lays a dirt layer over every room picture under `rooms` (once) and lists the materials that
// take the dirt: every renderer of the rooms and each dirt layer.
std::vector<engine::Material*> DirtyRoomMaterials(engine::GameObject& rooms);

}  // namespace pofo
