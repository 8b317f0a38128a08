#pragma once
// Minigame ids are build indices; their display names are a fixed table that quests, jobs
// and achievements also print, and each keeps its record under a fixed key the jobs read.
#include <string>

namespace pofo {

class SceneManagerUtils {
public:
    static constexpr int kMaxId = 28;
    // "NOT REGISTERED" outside 0..28 and for 17..24.
    static std::string GetSceneName(int buildIndex);
    static int GetCurrentSceneIndex();
    static int GetSceneQuantity();
    static std::string GetHighscorePref(int minigameId);
    static int GetHighscore(int minigameId);  // 0 before the first record
};

}  // namespace pofo
