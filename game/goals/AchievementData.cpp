/*
 * ProcessNewData derives the quantity, reward and text from the type, subject and level. The level
 * itself is not stored: GetOriginalQuantity works it back out of the quantity, so the two formulas
 * must change together. ToString and GetAchID write the two text forms, and FromText reads either
 * one back.
 */
#include "game/goals/AchievementData.h"

#include <cmath>

#include "game/core/Extensions.h"
#include "game/core/TextFields.h"
#include "game/goals/GoalSubjects.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {
namespace {

constexpr const char* kLetters = "ABCDEFGHIJ";

int Pow10(int n) {
    int v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

}  // namespace

AchievementData::AchievementData(AchievementType type, int index, int level) : achievementType(type), achievementIndex(index) {
    ProcessNewData(level);
}

void AchievementData::ProcessNewData(int level) {
    if (achievementType == AchievementType::GetMinigameRecord) {
        // Levels 1 to 3 ask for 10, 100 and 1000 points and pay 100, 1000 and 10000.
        achievementQuantity = Pow10(level);
        achievementRewardQuantity = 10 * achievementQuantity;
        achievementDescription = "Gana {0} puntos en " + SceneManagerUtils::GetSceneName(achievementIndex);
    } else {
        // Potions start one power of ten lower: levels 1 to 3 ask for 1, 10 and 100 and pay 500,
        // 5000 and 50000.
        achievementQuantity = Pow10(level - 1);
        achievementRewardQuantity = 500 * achievementQuantity;
        achievementDescription =
            std::string(level == 1 ? "Toma {0} vez " : "Toma {0} veces ") + GoalSubjects::PotionWithArticle(achievementIndex);
    }
    const auto at = achievementDescription.find("{0}");
    if (at != std::string::npos) achievementDescription.replace(at, 3, std::to_string(achievementQuantity));
}

int AchievementData::GetOriginalQuantity() const {
    // The factor of ten undoes the lower start of the potions: level 2 asks for 10, and the
    // logarithm of 100 gives 2. Rounding matters, since a result just under 2 would be cut to 1 by
    // a plain cast. The quantity must be above zero to have a logarithm.
    const double q = achievementType == AchievementType::EatSpecificPotion ? 10.0 * achievementQuantity : achievementQuantity;
    return int(std::lround(std::log10(q)));
}

std::string AchievementData::ToString() const {
    return std::to_string(int(achievementType)) + "," + std::to_string(achievementIndex) + "," + std::to_string(level());
}

std::string AchievementData::GetAchID() const {
    return std::to_string(int(achievementType)) + "%" + NumberToAlphabet(achievementIndex) + "%" + NumberToAlphabet(level());
}

std::string AchievementData::NumberToAlphabet(int number) {
    std::string out;
    // A negative number is written as zero, so no minus sign reaches the table lookup.
    for (char digit : std::to_string(number < 0 ? 0 : number)) out += kLetters[digit - '0'];
    return out;
}

int AchievementData::AlphabetToNumber(std::string_view letters) {
    std::string digits;
    // Characters outside A to J are skipped, and -1 is returned when no letter is left.
    for (char c : letters)
        if (c >= 'A' && c <= 'J') digits += char('0' + (c - 'A'));
    // Nine digits at most, so the value fits; longer text is no identifier of ours.
    if (digits.empty() || digits.size() > 9) return -1;
    return std::stoi(digits);
}

std::optional<AchievementData> AchievementData::FromText(std::string_view text, std::string* error) {
    auto parts = SplitFields(text, ',');
    // Text without a comma comes back as one field and is split again as an identifier.
    const bool letters = parts.size() == 1;
    if (letters) parts = SplitFields(text, '%');
    std::optional<int> type, index, level;
    if (parts.size() == 3) {
        type = Extensions::ToInt(parts[0]);
        if (letters) {
            if (int i = AlphabetToNumber(parts[1]); i >= 0) index = i;
            if (int l = AlphabetToNumber(parts[2]); l >= 0) level = l;
        } else {
            index = Extensions::ToInt(parts[1]);
            level = Extensions::ToInt(parts[2]);
        }
    }
    // The three optionals are tested first, so they are read only when each holds a value.
    const bool fits = type && index && level && *level >= 1 && *level <= 3 &&
                      ((*type == 0 && GoalSubjects::IsMinigame(*index)) || (*type == 1 && GoalSubjects::IsPotion(*index)));
    if (!fits) {
        if (error) *error = "Invalid AchievementData format: " + std::string(text);
        return std::nullopt;
    }
    return AchievementData(AchievementType(*type), *index, *level);
}

std::vector<AchievementData> AchievementData::GenerateAllAchievements() {
    std::vector<AchievementData> all;
    for (int id : GoalSubjects::kMinigames)
        for (int level = 1; level <= 3; ++level) all.emplace_back(AchievementType::GetMinigameRecord, id, level);
    for (int p = 0; p < GoalSubjects::kPotionTypes; ++p)
        for (int level = 1; level <= 3; ++level) all.emplace_back(AchievementType::EatSpecificPotion, p, level);
    return all;
}

}  // namespace pofo
