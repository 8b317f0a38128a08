#pragma once
// The one-or-two-players button under a duel game's start menu card. It shows and flips the
// mode saved for the scene; `onChange` lets the game rebuild its sides before play.
#include <functional>

namespace engine {
class GameObject;
}

namespace pofo {

void AddPlayersSwitch(engine::GameObject& startMenu, std::function<void(bool onePlayer)> onChange);

}  // namespace pofo
