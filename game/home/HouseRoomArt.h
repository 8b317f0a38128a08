#pragma once
// The nine rooms' drawings, each a 1080 x 1920 portrait box like the screen: a ceiling band,
// the wall, the floor and the furniture that says what the room is for. The surfaces are
// chosen by material inputs (catalogue indices), so the editor re-dresses a room by setting
// a number; the cache keeps each room's picture until an input changes.
#include <string_view>

#include "engine/render/Drawing.h"

namespace pofo::art {

inline constexpr std::string_view kRoomFloorIndex = "_Floor";
inline constexpr std::string_view kRoomWallIndex = "_Walls";
inline constexpr std::string_view kRoomCeilingIndex = "_Ceil";
inline constexpr std::string_view kRoomGold = "_GOLDMODE_ON";

inline constexpr int kHouseRoomCount = 9;
// Where the floor starts and the ceiling ends, design units from the top.
inline constexpr float kHouseFloorTop = 1240.f;
inline constexpr float kHouseCeilingBottom = 150.f;

// The surface catalogues: how many looks each kind offers, and each look's name.
int FloorStyleCount();
int WallStyleCount();
int CeilingStyleCount();
std::string_view FloorStyleName(int i);
std::string_view WallStyleName(int i);
std::string_view CeilingStyleName(int i);

struct RoomSurfaces {
    int floor = 0, wall = 0, ceiling = 0;
};
// The look a room has before the player chooses one.
RoomSurfaces DefaultRoomSurfaces(int room);

// Room `room` (0..8); out-of-range indices give room 3.
const engine::Drawing& HouseRoom(int room);

// The surfaces alone, for the shell of a room and for previews; `gold` gilds them.
void DrawRoomShell(engine::Canvas& c, RoomSurfaces s, bool gold);
// The furniture of room `room`, over its shell.
void DrawRoomFurniture(engine::Canvas& c, int room);

}  // namespace pofo::art
