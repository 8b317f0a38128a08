#pragma once
// Console commands of the minigames:
//   minigame start ID        through the house's entry (energy gate, job flag)
//   minigame state           score=… clock=… over=0|1 panel=none|menu|powerups|playing|paused|revive|results
//   minigame score N         GameplayStats.AddScore(N)
//   minigame lose            opens the game-over panel
//   timescale                the game clock's speed
//   bot NAME [ARGS]          starts a game's bot on the active scene
namespace pofo {
void RegisterMinigameConsoleCommands();
}
