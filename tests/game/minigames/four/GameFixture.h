#pragma once
// One of the registered minigames opened in-process from the house, as the arcade does, and
// played past its power-up menu.
#include <deque>
#include <functional>

#include "../MinigameFixture.h"

namespace minigametest {

struct GameFixture : MinigameFixture {
    // Registers the game's real scene at its id and enters it from the house.
    void OpenRegistered(int id);
    // Play pressed, the power-up menu left to run out: the game is running.
    void StartPlaying();
    // A random source that hands out `values` in order, then 0.99.
    static std::function<float()> Script(std::deque<float> values);
};

}  // namespace minigametest
