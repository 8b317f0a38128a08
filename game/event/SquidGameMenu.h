#pragma once
// The event's start screen and its run of challenges: the warning, then for each challenge
// the between-challenge panel and the challenge itself, and after the last the win screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace pofo {

class SoundSource;
class SquidGameInterPanel;
class SquidGameTransition;
class SGWinScreen;

struct MinigameEvent {
    std::string minigameName;
    std::function<void()> onComplete;  // brings the challenge up
    int scoreToAdd = 0;
};

class SquidGameMenu : public engine::Component {
public:
    // Scene data.
    SquidGameTransition* squidGameTransition = nullptr;
    SquidGameInterPanel* squidGameInterPanel = nullptr;
    SoundSource* mainMenuAudio = nullptr;
    engine::GameObject* startScreen = nullptr;
    engine::GameObject* playButton = nullptr;
    engine::GameObject* exitButton = nullptr;
    SGWinScreen* winScreen = nullptr;
    std::vector<MinigameEvent> minigameEvents;

    static SquidGameMenu* instance() { return instance_.get(); }

    // -1 before the first challenge is announced.
    int currentIndex() const { return current_; }
    bool started() const { return started_; }

    void PlayButton();
    void ExitButton();
    void GoToFirstMinigame();
    void GoToMinigame(int index);
    // The challenge `index` was won: the next panel, or the win screen after the last.
    void ChallengeWon(int index);
    static void ReturnToMenu();

    void Awake() override;

private:
    static inline engine::Ref<SquidGameMenu> instance_;
    int current_ = -1;
    bool started_ = false;
};

}  // namespace pofo
