#pragma once
// The city map drawn above the house: streets, a park, the river, the houses of the town, and
// the buildings of the sites one can travel to (the home, the clothing shop).
#include "engine/render/Drawing.h"
#include "engine/render/Geometry.h"

namespace pofo::art {

// Where the sites' buildings stand in the 1080 x 1920 design box (y down).
inline constexpr engine::Vec2 kCityHomeSpot{540.f, 1380.f};
inline constexpr engine::Vec2 kCityShopSpot{290.f, 720.f};

const engine::Drawing& CityMap();

// The backdrop above the house while the city is hidden, one room wide and
// kCityBackdropHeight tall (design units, y down): the sky over the roofs, then the town's
// ground far below in haze where the city's map will show.
inline constexpr float kCityBackdropHeight = 3000.f;
const engine::Drawing& CityBackdrop();
// One cloud that drifts over it (a 600 x 300 box).
const engine::Drawing& DriftingCloud();

}  // namespace pofo::art
