/*
 * Opens a registered minigame from the house, then plays it past its menu, so OpenRegistered has
 * to come before StartPlaying; Script supplies fixed numbers in place of chance.
 */
#include "GameFixture.h"

#include <memory>

#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/pet/NeedBar.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace minigametest {

void GameFixture::OpenRegistered(int id) {
    const MinigameDefinition* def = MinigameRegistry::Find(id);
    ASSERT_NE(def, nullptr) << "no game at " << id;
    auto build = def->build;
    SceneManager::RegisterAt(id, def->sceneName, [build](Scene& scene) {
        build(scene);
        BuildPopUpCanvas(ShellContent{});
    });
    PlayerStatusBars::instance->energyBar->SetFillAmount(1.f);
    ASSERT_TRUE(ArcadeGames::LoadGame(id));
    Frames(2);
}

void GameFixture::StartPlaying() {
    Play();
    Seconds(5.5);
    ASSERT_TRUE(MinigameMenu::GameInputAllowed());
}

std::function<float()> GameFixture::Script(std::deque<float> values) {
    // Shared, because copying a std::function copies its captures; all copies then draw from one
    // sequence instead of each starting over.
    auto queue = std::make_shared<std::deque<float>>(std::move(values));
    return [queue] {
        if (queue->empty()) return 0.99f;
        float v = queue->front();
        queue->pop_front();
        return v;
    };
}

}  // namespace minigametest
