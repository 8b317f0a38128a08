#pragma once
// The "SquidGames" scene: the event's start screen, its challenges and their screens.
namespace pofo {

inline constexpr const char* kEventSceneName = "SquidGames";

// Builds the scene's own objects (the shell services and pop-ups are the caller's).
void BuildSquidGamesScene();
void RegisterEventConsoleCommands();

}  // namespace pofo
