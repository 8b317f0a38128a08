#pragma once
// What the tournament shows over the pitch (the introduction, the clock, the golden-goal
// banner) and beside the start menu (the mode switch and the cups won).
namespace engine {
class GameObject;
}

namespace pofo {

class FutbolGameMode;
class TournamentManager;

TournamentManager& BuildTournamentView(engine::GameObject& field);
// Below the team picker: the mode switch and the cups.
FutbolGameMode& BuildModeAndCups(engine::GameObject& panel, TournamentManager& tournament);
// `tournament [start | time S | goal pofo|rival]`.
void RegisterTournamentConsole();

}  // namespace pofo
