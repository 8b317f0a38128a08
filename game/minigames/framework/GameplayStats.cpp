/*
 * Keeps the score and tells its one listener after a change; waking or resetting also returns the
 * shared clock to normal speed.
 */
#include "game/minigames/framework/GameplayStats.h"

#include <climits>
#include <cstdint>

#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

void GameplayStats::AddScore(int amount) {
    // In a job game with double score, 2 points become 12. The 64-bit sum cannot wrap before it is
    // clamped.
    int64_t points = int64_t(amount) * (MinigameMenu::openParams.Item1 ? 3 : 1) * (doubleScore ? 2 : 1);
    int64_t total = int64_t(score) + points;
    score = int(total > INT_MAX ? INT_MAX : total < INT_MIN ? INT_MIN : total);
    if (onScoreChange) onScoreChange();
}

void GameplayStats::ResetScore() {
    score = 0;
    if (onScoreChange) onScoreChange();
    DificultyIncreasing::StopIncreasing();
}

void GameplayStats::Awake() {
    instance = this;
    DificultyIncreasing::StopIncreasing();
}

void GameplayStats::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace pofo
