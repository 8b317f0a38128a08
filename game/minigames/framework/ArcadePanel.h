#pragma once
// The house's way into the minigames: a game-pad button that opens the arcade, one card per
// registered game with its record, each entering through ArcadeGames (the energy gate).
//   Arcade            the button
//   ArcadePanel/Card/Viewport/List/Game<ID>/Play
namespace engine {
class GameObject;
}

namespace pofo {
void BuildArcadeButton(engine::GameObject& canvas);
}  // namespace pofo
