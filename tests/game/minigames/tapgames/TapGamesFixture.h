#pragma once
// One of the tap and tilt games in-process, on the house fixture: the real scene built at its
// id and entered as the arcade does, played through the input queue.
#include <functional>

#include "../MinigameFixture.h"
#include "engine/input/Inject.h"
#include "engine/core/GameObject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace minigametest {

struct TapGame : MinigameFixture {
    // Registers `build` at `id`, enters it, presses Play and lets the power-up menu run out.
    void Start(int id, const char* name, std::function<void(Scene&)> build);
    // A finger down and up on the play field (two frames).
    static void TapField();
    static void HoldField(bool down);
    // Frames until `done` holds or `seconds` pass; true if it held.
    static bool RunUntil(const std::function<bool()>& done, double seconds);
    // Pays the revive with a skip token from the revive window.
    void Revive();
    static std::string Phase() { return GameOverPanel::instance ? GameOverPanel::instance->phase() : "none"; }

    // A bot stopping at `stopAt` plays until the game is lost (within `seconds`), then goes and
    // the revive is paid: the score it was lost at, or -1 when it was not lost.
    template <class Bot>
    int LoseWithBotAndRevive(int stopAt, double seconds, int Bot::*stop = &Bot::points) {
        auto& bot = GameObject::Create("Bot").AddComponent<Bot>();
        bot.*stop = stopAt;
        if (!RunUntil([] { return Phase() == "revive"; }, seconds)) return -1;
        const int score = GameplayStats::instance->score;
        GameObject::Destroy(&bot.gameObject());
        Revive();
        return score;
    }
    // A bot plays on to `points`: true when the score gets there within `seconds`.
    template <class Bot>
    static bool BotScores(int points, double seconds, int Bot::*stop = &Bot::points) {
        GameObject::Create("Bot").AddComponent<Bot>().*stop = points;
        return RunUntil([points] { return GameplayStats::instance->score >= points; }, seconds);
    }
    // The game's spawner stopped and all it put out taken back: each test places its own.
    template <class Spawner>
    static void ClearField() {
        Spawner::instance->StopSpawning();
        Spawner::instance->itemPool.ReturnAllItemsToPool();
    }
    // The next pooled item of `variation` from the spawner's pool, put at `at`.
    template <class Item, class Spawner>
    static Item& Place(int variation, Vec3 at) {
        PoolableObject* item = Spawner::instance->itemPool.GetItem(variation);
        EXPECT_NE(item, nullptr);
        item->transform().SetPosition(at);
        return *static_cast<Item*>(item);
    }
};

}  // namespace minigametest
