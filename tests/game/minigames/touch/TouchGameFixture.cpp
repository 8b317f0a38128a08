/*
 * Registers a real minigame's scene, loads it and optionally starts it, then lets tests tap it and
 * read its score and end state.
 */
#include "TouchGameFixture.h"

#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/pet/NeedBar.h"

namespace minigametest {

// A failed ASSERT leaves only this function and the caller runs on, so the scenes check their
// game's instance afterwards.
void TouchGameFixture::OpenRealGame(int id, bool play) {
    const MinigameDefinition* game = MinigameRegistry::Find(id);
    ASSERT_NE(game, nullptr) << "no game at " << id;
    SceneManager::RegisterAt(id, game->sceneName, game->build);
    PlayerStatusBars::instance->energyBar->SetFillAmount(1.f);
    ASSERT_TRUE(ArcadeGames::LoadGame(id));
    Frames(2);
    if (play) Play();
}

void TouchGameFixture::TapScreen(engine::Vec2 screen, int finger) {
    InputInjector::TouchDown(finger, screen);
    Frame();
    InputInjector::TouchUp(finger, screen);
    Frame();
}

engine::Vec2 TouchGameFixture::CenterOf(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    EXPECT_NE(g, nullptr) << path;
    // EXPECT doesn't stop the test, so a missing object has to return here before it is
    // dereferenced.
    if (!g) return {};
    auto c = engine::ui::UiAutomation::ScreenCenter(*g);
    EXPECT_TRUE(c.has_value()) << path;
    return c.value_or(engine::Vec2{});
}

// Without stats the result is -1, which can't be mistaken for a real score of 0.
int TouchGameFixture::Score() { return GameplayStats::instance ? GameplayStats::instance->score : -1; }

bool TouchGameFixture::Over() { return GameOverPanel::isGameOver(); }

}  // namespace minigametest
