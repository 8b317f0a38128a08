#pragma once
// Achievement progress, one key per achievement: "ACHIV_" + identifier holds
// "text form@progress@claimed". A subject's next level becomes visible once the one
// before is claimed; progress goes only to the lowest unclaimed level.
#include <optional>
#include <string>
#include <vector>

#include "game/goals/AchievementData.h"

namespace pofo {

struct AchievementTracker {
    AchievementData achievementData;
    int currentProgress = 0;
    bool claimed = false;

    using Type = AchievementData::AchievementType;

    // The hooks: once per potion drunk (amount 1), and after each minigame with its score.
    static void AddProgressToPotionAchievement(int potionType, int amount);
    static void SetProgressToMinigameAchievement(int minigameId, int score);

    // Walks the whole catalogue (writing a key for each achievement not stored yet) and
    // gives the visible ones. An unreadable entry is left out and hides the levels above it.
    static std::vector<AchievementTracker> GetAvailableAchievementTrackers();
    static std::optional<AchievementTracker> GetAchievementTracker(const std::string& id);
    static std::optional<AchievementTracker> GetAchievementTracker(const AchievementData& data);
    static void SetAchievementTracker(const AchievementTracker& tracker);

    static void IncreaseAchievementProgress(const std::string& id, int amount);
    static void SetAchievementProgress(const std::string& id, int progress);
    static int GetAchievementProgress(const std::string& id);
    static bool IsAchievementCompleted(const std::string& id);
    static bool IsAchievementClaimed(const std::string& id);
    // Pays once, only when complete. Whether it paid.
    static bool ClaimAchievement(const std::string& id);

    // Whether that level is in the visible list; adds (or sets) its progress if unclaimed.
    static bool AddProgressToAchievement(Type type, int index, int level, int amount);
    static bool SetProgressToAchievement(Type type, int index, int level, int amount);

    static void DeleteAchievement(const AchievementTracker& tracker);
    static void DeleteAllAchievements();

    static std::string Key(const std::string& id) { return "ACHIV_" + id; }
};

}  // namespace pofo
