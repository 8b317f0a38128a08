#pragma once
// Shared between the furniture files of the rooms' drawings.
#include "engine/render/Canvas.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace pofo::art {

void DrawRoomFurnitureA(engine::Canvas& c, int room);  // rooms 0..4
void DrawRoomFurnitureB(engine::Canvas& c, int room);  // rooms 5..8
// A wall shelf with its shadow.
void DrawShelf(engine::Canvas& c, engine::RectF r, engine::Color wood);

}  // namespace pofo::art
