#pragma once
// One achievement: a subject (minigame or potion type) and a level 1 to 3, from which the
// target, reward and text follow. Identified as type "%" index "%" level with the digits
// of index and level written as letters (0 = A ... 9 = J): level 2 of minigame 12 is 0%BC%C.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pofo {

struct AchievementData {
    enum class AchievementType { GetMinigameRecord = 0, EatSpecificPotion = 1 };

    AchievementType achievementType = AchievementType::GetMinigameRecord;
    std::string achievementDescription;
    int achievementIndex = 1;
    int achievementQuantity = 10;
    int achievementRewardQuantity = 100;

    AchievementData() = default;
    AchievementData(AchievementType type, int index, int level);
    // From a text form ("0,12,2") or an identifier ("0%BC%C"); nullopt (and `error` set)
    // when it is neither, or its type, subject or level is out of range.
    static std::optional<AchievementData> FromText(std::string_view text, std::string* error = nullptr);

    void ProcessNewData(int level);
    int level() const { return GetOriginalQuantity(); }
    int GetOriginalQuantity() const;
    std::string ToString() const;
    std::string GetAchID() const;

    static std::string NumberToAlphabet(int number);
    static int AlphabetToNumber(std::string_view letters);
    // Every minigame's three levels, then every potion type's.
    static std::vector<AchievementData> GenerateAllAchievements();
};

}  // namespace pofo
