#pragma once
namespace pofo {
// The `crash` console commands; joined at boot with the game's registration.
void RegisterCrashConsoleCommands();
}  // namespace pofo
