#pragma once
// Fenko Barber's drawings: the barber shop, the two customers' heads with their swappable
// brows, eyes and mouths, each one's hair (rendered into the guide), the razor and the chair.
#include "engine/render/Drawing.h"

namespace pofo::art {
inline constexpr int kBarberVariants = 3;
const engine::Drawing& BarberShop();
const engine::Drawing& BarberChair();
const engine::Drawing& BarberHead(int character);
const engine::Drawing& BarberBrows(int variant);
const engine::Drawing& BarberEyes(int variant);
const engine::Drawing& BarberMouth(int variant);
// The hair on a face, in the head's design box: opaque where hair grows.
const engine::Drawing& BarberHair(int character);
const engine::Drawing& BarberRazor();
}  // namespace pofo::art
