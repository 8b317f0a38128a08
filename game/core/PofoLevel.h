#pragma once
// Experience and level. The level is never stored: it is derived from "pofoTotalExp".
// A step from level L to L + 1 costs 7 × (⌊(L − 1) / 10⌋ + 1).
#include <utility>

namespace pofo {

class PofoLevel {
public:
    static constexpr int baseExp = 7;
    // Cleared whenever experience is added; the level badge sets it once it has shown it.
    static inline bool hasDisplayUpdated = true;

    static int GetSavedExp();
    static void SaveExp(int exp);
    static void AddExp(int exp);
    static int GetLevel(int totalExp);
    static int GetTotalExperience(int level);
    // (level, progress 0..1 toward the next level)
    static std::pair<int, float> GetPlayerLevelInfo();
};

}  // namespace pofo
