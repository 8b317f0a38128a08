/*
 * Derives level and progress from one saved experience total. GetLevel finds the level by paying
 * for one step after another, while GetTotalExperience computes a level's threshold directly. Both
 * encode the same step costs and must change together.
 */
#include "game/core/PofoLevel.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"

using engine::Prefs;

namespace pofo {

int PofoLevel::GetSavedExp() { return Prefs::GetInt("pofoTotalExp", 0); }
void PofoLevel::SaveExp(int exp) { Prefs::SetInt("pofoTotalExp", exp); }

void PofoLevel::AddExp(int exp) {
    SaveExp(SaturatingAdd(GetSavedExp(), exp));
    hasDisplayUpdated = false;
}

int PofoLevel::GetLevel(int totalExp) {
    int level = 1, cost = baseExp, rest = totalExp;
    while (rest >= cost) {
        rest -= cost;
        // Uses the level before the increment: at 10 the next cost becomes 14, the price of
        // leaving level 11.
        cost = level / 10 * baseExp + baseExp;
        level += 1;
    }
    return level;
}

int PofoLevel::GetTotalExperience(int level) {
    if (level <= 1) return 0;
    long long n = level - 1;  // completed steps
    long long q = n / 10, r = n % 10;
    // Ten steps at each price add 70, 140 and so on. Level 12 has n = 11, so 70 + 14 = 84.
    long long total = 35 * q * (q + 1) + 7 * r * (q + 1);
    return int(std::min<long long>(total, 0x7fffffff));
}

std::pair<int, float> PofoLevel::GetPlayerLevelInfo() {
    int t = GetSavedExp();
    int level = GetLevel(t);
    int low = GetTotalExperience(level), high = GetTotalExperience(level + 1);
    // Both thresholds can meet at the int limit. Normally, a total of 10 is level 2, spanning 7 to
    // 14, with progress 3/7.
    float progress = high == low ? 0.f : std::clamp(float(t - low) / float(high - low), 0.f, 1.f);
    return {level, progress};
}

}  // namespace pofo
