/*
 * Drives a tap game through its menus and injected touches, stepping frames so that each input is
 * processed; Start comes first, since the other helpers act on the scene it enters.
 */
#include "TapGamesFixture.h"

#include "game/minigames/framework/ArcadeGames.h"
#include "game/pet/NeedBar.h"

namespace minigametest {

void TapGame::Start(int id, const char* name, std::function<void(Scene&)> build) {
    Screen::SetSize(1080, 1920);
    SceneManager::RegisterAt(id, name, std::move(build));
    PlayerStatusBars::instance->energyBar->SetFillAmount(1.f);
    ASSERT_TRUE(ArcadeGames::LoadGame(id));
    Frames(2);
    Play();
    // The power-up menu counts down and starts the game with none.
    ASSERT_TRUE(RunUntil([] { return !Shown("MinigameCanvas/Powerups"); }, 7));
    Frames(2);
}

void TapGame::TapField() {
    InputInjector::TouchDown(3, {540, 600});
    Frame();
    InputInjector::TouchUp(3, {540, 600});
    Frame();
}

// The finger stays down across frames until a call with false; it shares id 3 with TapField, so
// the two can't overlap.
void TapGame::HoldField(bool down) {
    if (down) InputInjector::TouchDown(3, {540, 600});
    else InputInjector::TouchUp(3, {540, 600});
    Frame();
}

bool TapGame::RunUntil(const std::function<bool()>& done, double seconds) {
    // Counts 60 frames to a second, so 0.5 allows 30; the last frame's result is still tested
    // after the loop.
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void TapGame::Revive() {
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(2);
}

}  // namespace minigametest
