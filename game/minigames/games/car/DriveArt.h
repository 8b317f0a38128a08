#pragma once
// The drawings of Pofo Car and Pofo Moto: the sky, the ground (drawn from the hills' heights),
// the two vehicles and their wheel, the pickups and the roadside props.
#include "engine/render/Drawing.h"

namespace pofo::art {

// Ground chunk material inputs: its world left edge, width, top and bottom, and the hills' seed.
inline constexpr const char* kGroundX0 = "_X0";
inline constexpr const char* kGroundWidth = "_W";
inline constexpr const char* kGroundTop = "_Top";
inline constexpr const char* kGroundBottom = "_Bot";
inline constexpr const char* kGroundSeed = "_Seed";

const engine::Drawing& DriveSky();
const engine::Drawing& DriveGround();
const engine::Drawing& CarBody();   // 460 x 230 box, the wheels' axles at y 190
const engine::Drawing& MotoBody();  // 460 x 260 box
const engine::Drawing& DriveWheel(bool moto);
const engine::Drawing& DriveClock();
const engine::Drawing& DriveNitro();
const engine::Drawing& DriveFlame();
// Roadside props: a round tree, a pine, a bush, a sign.
inline constexpr int kDrivePropLooks = 4;
const engine::Drawing& DriveProp(int look);
// Power-up icons: the magnet and "more coins".
const engine::Drawing& DriveMagnetIcon();
const engine::Drawing& DriveCoinsIcon();
const engine::Drawing& DriveSlowIcon();

}  // namespace pofo::art
