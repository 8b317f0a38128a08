/*
 * Maps build indices to display names and reads minigame records from the preferences.
 * GetHighscore builds its key through GetHighscorePref, so code that writes a record should use
 * the same method. The current index and scene count come straight from the engine.
 */
#include "game/core/SceneManagerUtils.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"

namespace pofo {

std::string SceneManagerUtils::GetSceneName(int buildIndex) {
    // The null entries hold the places of ids 17 to 24, so that "Pofo Pizza" stays at 25.
    static const std::array<const char*, kMaxId + 1> names = {
        "MainMenu",      "Pofo Ball",    "Pofo Space", "Flappy Pofo",    "Pofo Climb",     "Cyber Pofo",
        "Fenko Barber",  "Pofo Food",    "Pofo Car",   "Helix Pofo",     "Pofo Tennis",    "Pofo Find",
        "Pofo Futbol",   "Pofo Merge",   "Pofo Hockey", "Angry Pofo",    "Pofo Moto",      nullptr,
        nullptr,         nullptr,        nullptr,      nullptr,          nullptr,          nullptr,
        nullptr,         "Pofo Pizza",   "Pofo Crash", "Pofo Wood",      "Pofo Miner"};
    // The range test must come before the table read, and a null entry must not reach the
    // std::string constructor.
    if (buildIndex < 0 || buildIndex > kMaxId || !names[size_t(buildIndex)]) return "NOT REGISTERED";
    return names[size_t(buildIndex)];
}

int SceneManagerUtils::GetCurrentSceneIndex() { return engine::SceneManager::activeScene().buildIndex(); }

int SceneManagerUtils::GetSceneQuantity() { return engine::SceneManager::sceneCountInBuildSettings(); }

std::string SceneManagerUtils::GetHighscorePref(int minigameId) {
    // Id 3 gives "Minigame3_Highscore"; another format would no longer find records already saved.
    return "Minigame" + std::to_string(minigameId) + "_Highscore";
}

int SceneManagerUtils::GetHighscore(int minigameId) { return engine::Prefs::GetInt(GetHighscorePref(minigameId), 0); }

}  // namespace pofo
