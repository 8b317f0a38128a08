#pragma once
// Pofo Tennis (minigame 10).
namespace pofo {
inline constexpr int kTennisId = 10;
void RegisterTennisConsoleCommands();
// One or two players for the scene being played (the start menu's switch calls it).
void ApplyTennisMode(bool onePlayer);
}  // namespace pofo
