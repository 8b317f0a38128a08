#pragma once
// The achievements' hooks. NOTE: a recording stand-in until the achievements are built; it
// keeps the final signatures.
namespace pofo {

class AchievementTracker {
public:
    // Once per potion drunk, amount 1 (potion: a PotionType value).
    static void AddProgressToPotionAchievement(int potionType, int amount);
    // After each minigame with its score.
    static void SetProgressToMinigameAchievement(int minigameId, int score);
};

}  // namespace pofo
