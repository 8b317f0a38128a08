#pragma once
// The house room behind Pofo: wallpaper, a window with curtains, a skirting board, a wooden
// floor and a rug, in the 1080 x 1920 portrait design box.
#include <string_view>

#include "engine/render/Drawing.h"

namespace pofo::art {

inline constexpr std::string_view kRoomWall = "_WallColor";
inline constexpr std::string_view kRoomFloor = "_FloorColor";
inline constexpr std::string_view kRoomRug = "_RugColor";
inline constexpr std::string_view kRoomNight = "_NIGHT_ON";  // dark sky, moon and stars

// Where the floor starts, in design units from the top: Pofo stands below it.
inline constexpr float kRoomFloorTop = 1240.f;

const engine::Drawing& RoomBackground();

}  // namespace pofo::art
