#pragma once
// Shared between the furniture files of the rooms' drawings.
#include <array>
#include <cstddef>

#include "engine/render/Canvas.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace pofo::art {

void DrawRoomFurnitureA(engine::Canvas& c, int room);  // rooms 0..4
void DrawRoomFurnitureB(engine::Canvas& c, int room);  // rooms 5..8
// A wall shelf with its shadow.
void DrawShelf(engine::Canvas& c, engine::RectF r, engine::Color wood);
// A cup standing at `base`, `s` times its size; an arcade cabinet; a door at `x`; a flask.
void DrawCup(engine::Canvas& c, engine::Vec2 base, float s, engine::Color metal);
void DrawArcadeCabinet(engine::Canvas& c, engine::Vec2 base, engine::Color body);
void DrawDoor(engine::Canvas& c, float x, engine::Color wood);
void DrawFlask(engine::Canvas& c, engine::Vec2 base, float s, engine::Color liquid);

// A piece's look for `variant`, its first when out of range.
template <class T, std::size_t N>
const T& Look(const std::array<T, N>& looks, int variant) {
    return looks[std::size_t(variant >= 0 && variant < int(N) ? variant : 0)];
}

}  // namespace pofo::art
