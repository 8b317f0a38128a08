#pragma once
// A registered minigame's real scene in-process, on top of MinigameFixture's house and shell:
// Open(id) builds the game the way the app's boot does and enters it from the arcade.
#include "MinigameFixture.h"
#include "engine/core/Random.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/pet/NeedBar.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace minigametest {

struct GameSceneFixture : MinigameFixture {
    void Open(int id, Vec2 screen = CanvasScaling::kPortrait) {
        const MinigameDefinition* game = MinigameRegistry::Find(id);
        ASSERT_NE(game, nullptr);
        auto build = game->build;
        SceneManager::RegisterAt(id, game->sceneName, [build](Scene& s) {
            build(s);
            BuildPopUpCanvas(ShellContent{});
        });
        Screen::SetSize(int(screen.x), int(screen.y));
        Random::Seed(11);
        PlayerStatusBars::instance->energyBar->SetFillAmount(1.f);
        ASSERT_TRUE(ArcadeGames::LoadGame(id));
        Frames(2);
    }
    // Past the start menu and the power-up offer.
    void Start() {
        Play();
        Seconds(5.5);
        ASSERT_TRUE(MinigameMenu::GameInputAllowed());
    }
    static int Score() { return GameplayStats::instance ? GameplayStats::instance->score : -1; }
};

}  // namespace minigametest
