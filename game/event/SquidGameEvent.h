#pragma once
// The scene's hub: the challenges in play order with their stages and frames, and the
// screens around them, so the console and the bots can read where the event stands.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/event/EventContent.h"

namespace engine {
class GameObject;
}

namespace pofo {

class SGGlassBridge;
class SGMingleManager;
class SGMingleGather;
class SGWinScreen;
class SquidGameDieAnimSequence;
class SquidGameLightPlayer;
class SquidGameDoll;
class SquidGameMenu;
class SquidGameInterPanel;
class SquidGameMinigameManager;
class SquidGamesGameOver;
class InstantButton;

struct ChallengeRig {
    ChallengeContent content;
    SquidGameMinigameManager* manager = nullptr;
    engine::GameObject* stage = nullptr;
    std::function<void()> enter;  // places the camera and resets the stage
};

class SquidGameEvent : public engine::Component {
public:
    std::vector<ChallengeRig> challenges;
    SquidGameMenu* menu = nullptr;
    SquidGameInterPanel* panel = nullptr;
    SGWinScreen* win = nullptr;
    SquidGamesGameOver* gameOver = nullptr;
    engine::GameObject* gameOverScreen = nullptr;
    SquidGameDieAnimSequence* death = nullptr;
    engine::GameObject* winStage = nullptr;
    std::vector<engine::GameObject*> stages;
    // The challenges' own pieces, for the console and the bots (null when not in the event).
    SquidGameLightPlayer* lightPlayer = nullptr;
    SquidGameDoll* doll = nullptr;
    SGGlassBridge* bridge = nullptr;
    SGMingleManager* mingle = nullptr;
    SGMingleGather* gather = nullptr;
    InstantButton* gatherButton = nullptr;

    static SquidGameEvent* instance() { return instance_.get(); }

    void ShowChallenge(int index);
    void ShowWinStage();
    // The challenge on screen, or null.
    const ChallengeRig* Current() const;
    // menu, panel, howto, play, won, lost (dying), gameover, victory.
    std::string Phase() const;
    // "challenge=N name=... phase=... pot=N" plus the challenge's own state.
    std::string Describe() const;
    std::string ChallengeState() const;

    void Awake() override;

private:
    static inline engine::Ref<SquidGameEvent> instance_;
    int shown_ = -1;
};

}  // namespace pofo
