#pragma once
// The screens every minigame scene shares, built in one call: the start menu with the record,
// the in-game bar (score, power-up icon, pause), the pause menu, the power-up menu, the
// game-over panel (revive window and results) and the bonus washes. The game builds its own
// play field into `playfield` (interface games) or into the world (physics games), wires
// `menu->onPlay`, and calls GameplayStats::AddScore and MinigameMenu::GameOver.
//
//   MinigameCanvas
//     Playfield                        the game's own interface, under everything
//     Gameplay/Score, Gameplay/Pause, Gameplay/Powerup
//     StartMenu/Card/{Title,Record/Value,Play,Exit}
//     Pause/Card/{Resume,Restart,Quit}
//     Powerups/Card/{Time,Fill,Option0..}
//     GameOver/MoreTime/Card/{Timer,Revive,Skip}
//     GameOver/Over/Card/{Score,Record,Money,Double,Restart,Exit}
//     GameOver/Confetti
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
struct Drawing;
}  // namespace engine

namespace pofo {

class BonusEffects;
class GameOverPanel;
class GamePowerups;
class GameplayStats;
class MinigameMenu;
class MinigameSongs;
class PauseMenu;
struct MinigameSettings;

struct PowerupOffer {
    std::string label;                 // under the icon, e.g. "PUNTOS x2"
    const engine::Drawing* icon = nullptr;
    std::function<void()> apply;
};

struct MinigameScreenOptions {
    std::vector<PowerupOffer> powerups;  // none: no power-up menu
    bool increasingScore = false;        // the score also grows once a second
    // The start menu only holds the menu state (no card): games whose own screen is the menu.
    bool bareStartMenu = false;
};

struct MinigameScreens {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* playfield = nullptr;
    engine::GameObject* gameplayPanel = nullptr;
    MinigameMenu* menu = nullptr;
    GameplayStats* stats = nullptr;
    GameOverPanel* gameOver = nullptr;
    PauseMenu* pause = nullptr;
    GamePowerups* powerups = nullptr;
    MinigameSongs* songs = nullptr;
    BonusEffects* bonus = nullptr;
};

MinigameScreens BuildMinigameScreens(const MinigameSettings& settings, const MinigameScreenOptions& options = {});

// A full-screen wash of `color` over the game, hidden until `bonus` plays its effect `name`.
void AddBonusWash(BonusEffects& bonus, const char* name, engine::Color color);

}  // namespace pofo
