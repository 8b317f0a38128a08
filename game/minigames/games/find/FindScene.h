#pragma once
// Pofo Find (minigame 11).
namespace pofo {
inline constexpr int kFindId = 11;
void RegisterFindConsoleCommands();
}  // namespace pofo
