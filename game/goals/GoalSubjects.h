#pragma once
// What quests and achievements are about: the minigames that count (every registered game
// but the crash game, whose "points" are coins) and the potion types.
#include <array>
#include <string>

namespace pofo {

class GoalSubjects {
public:
    static constexpr std::array<int, 19> kMinigames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 27, 28};
    static constexpr int kPotionTypes = 13;

    static bool IsMinigame(int id);
    static bool IsPotion(int type) { return type >= 0 && type < kPotionTypes; }
    // Article + name, "el VENENO MATADOR".
    static std::string PotionWithArticle(int type);
};

}  // namespace pofo
