#pragma once
// The start menu of a minigame scene (this component sits on it): the stored record, play
// and exit. It also holds what the whole scene shares: how the game was entered, and the
// game-over panel that a lost game opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace pofo {

class GamePowerups;

// How the current minigame was entered; kept across scene loads until the next entry.
struct MinigameOpenParams {
    bool Item1 = false;  // opened as the minigame of the player's current job
    int Item2 = 0;       // the build index to return to
};

class MinigameMenu : public engine::Component {
public:
    static inline MinigameOpenParams openParams;
    static inline MinigameMenu* instance = nullptr;

    engine::GameObject* gameplayPanel = nullptr;
    engine::GameObject* gameOverPanel = nullptr;  // holds the GameOverPanel
    engine::ui::Text* highscoreText = nullptr;    // its parent is the record box
    GamePowerups* powerupsMenu = nullptr;         // optional
    engine::Event<> onPlay;

    static std::string GetHighscorePref();  // the active scene's record key
    static std::string GetHighscorePref(int minigameId);
    static int GetHighscore(int minigameId);

    // True while the start menu exists and is active.
    static bool isMenuOpen();
    // Game input counts only while playing: no start menu, no game-over panel, clock running.
    static bool GameInputAllowed();
    // What a game calls when it is lost: opens this scene's game-over panel.
    static void GameOver();

    void PlayButton();
    void StartMinigame();
    void ExitButton() { ReturnToMenu(); }
    static void ResetMinigame();
    static void ReturnToMenu();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace pofo
