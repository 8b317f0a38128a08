#pragma once
// Pofo Pizza (minigame 25).
#include "engine/core/Math.h"

namespace pofo {
inline constexpr int kPizzaId = 25;
// Where the sources sit (canvas units from the bottom centre) and the belt's height from the
// canvas middle: scripts and tests aim at them.
namespace pizzalayout {
inline constexpr engine::Vec2 kKetchup{-390, 430}, kRanch{-215, 430}, kCheese{250, 430};
inline constexpr engine::Vec2 kPeppers{-330, 110}, kPepperoni{0, 110}, kMeatballs{330, 110};
inline constexpr float kBeltOffset = -60.f;
inline constexpr float kPizzaTravel = 760.f;  // from the belt's centre to each end
}  // namespace pizzalayout
void RegisterPizzaConsoleCommands();
}  // namespace pofo
