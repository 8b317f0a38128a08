#pragma once
// Fenko Barber (minigame 6).
namespace pofo {
inline constexpr int kBarberId = 6;
inline constexpr int kBarberGuidePixels = 160;  // the guide's width and height
void RegisterBarberConsoleCommands();
}  // namespace pofo
