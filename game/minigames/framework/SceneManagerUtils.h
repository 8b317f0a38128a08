#pragma once
// Minigame ids are build indices; their display names are a fixed table that quests, jobs
// and achievements also print.
#include <string>

namespace pofo {

class SceneManagerUtils {
public:
    static constexpr int kMaxId = 28;
    // "NOT REGISTERED" outside 0..28 and for 17..24.
    static std::string GetSceneName(int buildIndex);
    static int GetCurrentSceneIndex();
    static int GetSceneQuantity();
};

}  // namespace pofo
