#pragma once
namespace pofo {
// Puts every registered minigame into the build list at its id, each scene with the shell's
// and the online services, the pop-up canvas and the game's own builder.
void RegisterMinigameScenes();
}  // namespace pofo
