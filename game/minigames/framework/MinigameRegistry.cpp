/*
 * Keeps the minigames in a table keyed by id, which is also their build index. Games add
 * themselves during static initialization, and a refused registration is logged and returns false.
 */
#include "game/minigames/framework/MinigameRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {
namespace {
// Function-local and never destroyed: registrations run before main, in any order.
std::map<int, MinigameDefinition>& Games() {
    static auto& games = *new std::map<int, MinigameDefinition>;
    return games;
}
}  // namespace

bool MinigameRegistry::Add(MinigameDefinition definition) {
    // Copied first, because the definition is moved from below and the id is still needed for the
    // message.
    const int id = definition.id;
    if (id < 1 || id > SceneManagerUtils::kMaxId || SceneManagerUtils::GetSceneName(id) == "NOT REGISTERED") {
        engine::Log::Error("Minigame '" + definition.sceneName + "' has no minigame id " + std::to_string(id));
        return false;
    }
    if (!definition.build) {
        engine::Log::Error("Minigame '" + definition.sceneName + "' has no scene builder");
        return false;
    }
    // An existing entry is left as it was, so the message names the game that holds the id.
    auto [it, added] = Games().try_emplace(id, std::move(definition));
    if (!added) engine::Log::Error("Minigame id " + std::to_string(id) + " is already taken by '" + it->second.sceneName + "'");
    return added;
}

std::vector<MinigameDefinition> MinigameRegistry::All() {
    std::vector<MinigameDefinition> out;
    for (auto& [id, def] : Games()) out.push_back(def);
    return out;
}

// The pointer stays valid while other games are added, until this id is removed.
const MinigameDefinition* MinigameRegistry::Find(int id) {
    auto it = Games().find(id);
    return it == Games().end() ? nullptr : &it->second;
}

void MinigameRegistry::Remove(int id) { Games().erase(id); }

}  // namespace pofo
