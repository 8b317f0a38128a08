#pragma once
// One daily quest: what must be done, its target and its payment. Its text form (six
// fields joined by ",") is what a quest slot stores.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/goals/QuestType.h"

namespace pofo {

enum class RewardType { Coins = 0, Experience = 1 };

struct QuestData {
    QuestType questType = QuestType::EatFood;
    RewardType rewardType = RewardType::Coins;
    std::string questDescription;  // finished text, target filled in; never holds "," or "@"
    int questIndex = 0;            // minigame id, potion type, or 0
    int questQuantity = 1;         // the target
    int questRewardQuantity = 0;

    // A quest drawn from `seed` (three generators seeded seed + 1, + 2, + 3).
    static QuestData GenerateRandomQuest(int32_t seed);
    // The quest of that kind with the quantity base `b` (1, 5, 10, 15 or 20); the texts,
    // target and reward follow from these.
    static QuestData Make(QuestType type, RewardType reward, int b, int index);

    std::string ToString() const;
    // nullopt for text that is not a quest, or one whose type, reward, index or target is
    // out of range (it would index past a picture list).
    static std::optional<QuestData> Parse(std::string_view text);

    bool operator==(const QuestData&) const = default;
};

}  // namespace pofo
