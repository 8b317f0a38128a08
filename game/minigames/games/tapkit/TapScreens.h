#pragma once
// The screens' side of the tap and tilt games: the power-ups they offer, each applied to the
// game's player, and a run of obstacles started at Play and cleared for a paid revive.
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/games/tapkit/TapKitArt.h"

namespace pofo {

template <class Player>
PowerupOffer ShieldOffer(Player& player) {
    return {"ESCUDO", &art::ShieldPowerupIcon(), [&player] { player.Shield(); }};
}

template <class Player>
PowerupOffer SlowMoOffer(Player& player) {
    return {"CAMARA LENTA", &art::SlowPowerupIcon(), [&player] { player.SlowMo(); }};
}

template <class Player>
PowerupOffer MiniOffer(Player& player) {
    return {"MINI", &art::MiniPowerupIcon(), [&player] { player.Mini(); }};
}

// Doubles the points of the game being played.
PowerupOffer DoublePointsOffer();

// Play starts the player and the spawner; a paid revive returns every obstacle to its pool,
// revives the player and spawns again.
template <class Player, class Obstacles>
void RunWithObstacles(const MinigameScreens& screens, Player& player, Obstacles& spawner) {
    screens.menu->onPlay.AddListener([&player, &spawner] {
        player.StartMoving();
        spawner.StartSpawning();
    });
    screens.gameOver->onRevive.AddListener([&player, &spawner] {
        spawner.itemPool.ReturnAllItemsToPool();
        player.Revive();
        spawner.StartSpawning();
    });
}

}  // namespace pofo
