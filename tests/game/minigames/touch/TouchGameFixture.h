#pragma once
// The real scene of one touch minigame in-process, on top of the minigame fixture: the game's
// registered builder at its build index, opened from the house and started with Play.
#include "../MinigameFixture.h"

#include "engine/input/Inject.h"

namespace minigametest {

struct TouchGameFixture : MinigameFixture {
    // Builds the registered game `id` and opens it; with `play`, presses Play too.
    void OpenRealGame(int id, bool play = true);
    // A finger pressed and lifted at a screen point, a frame each.
    static void TapScreen(engine::Vec2 screen, int finger = 3);
    static engine::Vec2 CenterOf(const std::string& path);
    static int Score();
    static bool Over();
};

}  // namespace minigametest
