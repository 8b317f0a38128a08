/*
 * Turns a seed into a daily quest, and a quest into a line of text and back. GenerateRandomQuest
 * draws the kind, reward, size and subject, and Make derives target, payment and description from
 * them. ToString and Parse must agree on the order of the six fields, and Parse also refuses
 * values that the rest of the code could not use.
 */
#include "game/goals/QuestData.h"

#include <vector>

#include "game/core/Extensions.h"
#include "game/core/TextFields.h"
#include "game/goals/GoalSubjects.h"
#include "game/goals/SeededRandom.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {
namespace {

std::string Fill(std::string text, int target) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(target));
    return text;
}

// Kinds without a subject must carry index 0, which matches Make: it stores the index for records
// and specific potions and leaves it at 0 otherwise.
bool IndexFits(QuestType type, int index) {
    switch (type) {
        case QuestType::GetMinigameRecord: return GoalSubjects::IsMinigame(index);
        case QuestType::EatSpecificPotion: return GoalSubjects::IsPotion(index);
        default: return index == 0;
    }
}

}  // namespace

QuestData QuestData::Make(QuestType type, RewardType reward, int b, int index) {
    QuestData q;
    q.questType = type;
    q.rewardType = reward;
    // Experience pays twice the number that coins do. For b = 5 the base is 100 or 50, so a record
    // quest asks for 250 points and pays 500 experience or 250 coins.
    const int base = reward == RewardType::Experience ? 20 * b : 10 * b;
    // Gives 1, 2, 3, 4 and 5 potions for b = 1, 5, 10, 15 and 20. The count also selects singular
    // or plural wording below.
    const int potions = b == 1 ? 1 : b / 5 + 1;
    switch (type) {
        case QuestType::GetMinigameRecord:
            q.questIndex = index;
            q.questQuantity = 50 * b;
            q.questRewardQuantity = 5 * base;
            q.questDescription = "Gana {0} puntos en " + SceneManagerUtils::GetSceneName(index);
            break;
        case QuestType::EatFood:
            q.questQuantity = 2 * b;
            q.questRewardQuantity = base;
            q.questDescription = "Come {0} veces";
            break;
        case QuestType::EatPotions:
            q.questQuantity = potions;
            q.questRewardQuantity = 5 * base;
            q.questDescription = potions == 1 ? "Toma {0} pocion" : "Toma {0} pociones";
            break;
        case QuestType::EatSpecificPotion:
            q.questIndex = index;
            q.questQuantity = potions;
            q.questRewardQuantity = 27 * base;
            q.questDescription =
                std::string(potions == 1 ? "Toma {0} vez " : "Toma {0} veces ") + GoalSubjects::PotionWithArticle(index);
            break;
    }
    // Done after the switch because the target is known by then. Fill replaces the first {0} and
    // leaves text without one unchanged.
    q.questDescription = Fill(q.questDescription, q.questQuantity);
    return q;
}

QuestData QuestData::GenerateRandomQuest(int32_t seed) {
    const auto type = QuestType(SeededRandom(SeededRandom::WrapAdd(seed, 1)).Next(0, 4));
    const auto reward = RewardType(SeededRandom(SeededRandom::WrapAdd(seed, 2)).Next(0, 2));
    SeededRandom third(SeededRandom::WrapAdd(seed, 3));
    const int a = third.Next(1, 6);
    // Maps a = 1 to 5 onto 1, 5, 10, 15 and 20.
    const int b = a == 1 ? 1 : 5 * a - 5;
    int index = 0;
    // The subject comes from the same generator as the size, after it. Swapping the two draws
    // would change the quest that a seed produces.
    if (type == QuestType::GetMinigameRecord)
        index = GoalSubjects::kMinigames[size_t(third.Next(0, int(GoalSubjects::kMinigames.size())))];
    else if (type == QuestType::EatSpecificPotion)
        index = third.Next(0, GoalSubjects::kPotionTypes);
    return Make(type, reward, b, index);
}

std::string QuestData::ToString() const {
    return std::to_string(int(questType)) + "," + std::to_string(int(rewardType)) + "," + questDescription + "," +
           std::to_string(questIndex) + "," + std::to_string(questQuantity) + "," + std::to_string(questRewardQuantity);
}

std::optional<QuestData> QuestData::Parse(std::string_view text) {
    const auto parts = SplitFields(text, ',');
    // The description is stored unescaped, so a comma inside it would yield a seventh field and
    // the quest would be rejected.
    if (parts.size() != 6) return std::nullopt;
    const auto type = Extensions::ToInt(parts[0]);
    const auto reward = Extensions::ToInt(parts[1]);
    const auto index = Extensions::ToInt(parts[3]);
    const auto quantity = Extensions::ToInt(parts[4]);
    const auto payment = Extensions::ToInt(parts[5]);
    if (!type || !reward || !index || !quantity || !payment) return std::nullopt;
    // These limits repeat the enum ranges as numbers, so a new quest kind or reward has to be
    // allowed here too. A target must be at least 1, while a payment of 0 is accepted.
    if (*type < 0 || *type > 3 || *reward < 0 || *reward > 1 || *quantity < 1 || *payment < 0) return std::nullopt;
    if (!IndexFits(QuestType(*type), *index)) return std::nullopt;
    QuestData q;
    q.questType = QuestType(*type);
    q.rewardType = RewardType(*reward);
    q.questDescription = std::string(parts[2]);
    q.questIndex = *index;
    q.questQuantity = *quantity;
    q.questRewardQuantity = *payment;
    return q;
}

}  // namespace pofo

namespace pofo {

const char* QuestTypeName(QuestType type) {
    switch (type) {
        case QuestType::GetMinigameRecord: return "GetMinigameRecord";
        case QuestType::EatFood: return "EatFood";
        case QuestType::EatPotions: return "EatPotions";
        case QuestType::EatSpecificPotion: return "EatSpecificPotion";
    }
    // Reached just for a value outside the enum.
    return "?";
}

}  // namespace pofo
