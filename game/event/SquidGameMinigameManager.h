#pragma once
// The frame around one challenge: the "COMO JUGAR" notice, the start, and the one decision
// that ends it. The first decision wins: later stops (a red light seen every frame, a clock
// running out during a win's delay) are ignored. A loss wipes the save at once, then plays
// the death sequence.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace pofo {

class SoundSource;
class SquidGameDieAnimSequence;
class SquidGameTimeToGameOver;

enum class ChallengeState { Idle, HowTo, Playing, Won, Lost };

class SquidGameMinigameManager : public engine::Component {
public:
    static constexpr float kWinDelay = 2.5f;
    static constexpr float kBannerSeconds = 1.5f;

    // Scene data.
    std::string gameDesc;
    engine::GameObject* minigameUI = nullptr;  // shown while the challenge plays
    engine::GameObject* winText = nullptr;
    SquidGameDieAnimSequence* gameOverSequence = nullptr;
    SoundSource* gameMusicAudio = nullptr;
    SquidGameTimeToGameOver* timer = nullptr;  // optional time limit
    engine::Event<> onStartGame, onStopGame, onGameWin, onGameLose;

    ChallengeState state() const { return state_; }
    const char* StateName() const;

    // Brings the challenge up: its notice first, then StartGame on "OK".
    void Begin();
    void StartGame();
    // True when this call decided the challenge.
    bool StopGame(bool win);

private:
    void GameWin();
    void GameLose();
    engine::Routine WinThenNext();
    ChallengeState state_ = ChallengeState::Idle;
};

}  // namespace pofo
