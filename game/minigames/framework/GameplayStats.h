#pragma once
// The running score of a minigame scene. A game only adds points here and, when it is lost,
// opens the game-over panel; everything else is the framework's.
#include <functional>

#include "engine/core/Component.h"

namespace pofo {

class GameplayStats : public engine::Component {
public:
    static inline GameplayStats* instance = nullptr;

    std::function<void()> onScoreChange;  // one listener: assigning replaces it
    int score = 0;
    bool doubleScore = false;

    // Points count three times in the player's job minigame and twice with the score power-up;
    // the score saturates instead of wrapping.
    void AddScore(int amount);
    void ResetScore();
    void DoubleScore() { doubleScore = true; }
    int GetScore() const { return score; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pofo
