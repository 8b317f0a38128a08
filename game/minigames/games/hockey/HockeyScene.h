#pragma once
// Pofo Hockey (minigame 14).
namespace pofo {
inline constexpr int kHockeyId = 14;
void RegisterHockeyConsoleCommands();
void ApplyHockeyMode(bool onePlayer);
}  // namespace pofo
