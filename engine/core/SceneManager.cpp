/*
 * Keeps a list of named scene builders and swaps the active scene by destroying its objects and
 * running another builder. LoadScene only records a build index; ProcessPendingLoad later passes
 * it to LoadSceneImmediate, which does the work, so of several requests before that point the last
 * valid one wins. A second scene holds objects that outlive loads and is emptied only by
 * UnloadAll. All of this state is one process-wide object.
 */
#include "engine/core/SceneManager.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneManagerState {
    std::vector<Entry> buildList;
    // Both scenes exist from the start, so their accessors can return references before any load.
    // Index -1 marks a scene that is not from the build list.
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled", -1);
    std::unique_ptr<Scene> keep = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    // Build index waiting to be loaded, or -1 for none.
    int pending = -1;
    Event<Scene&> loaded;
};

// Never destroyed: the scenes' objects are not torn down at process exit.
SceneManagerState& TheSceneManager() {
    static SceneManagerState& s = *new SceneManagerState;
    return s;
}

// Reads the list afresh for each root, since destroy hooks may change it. The loop ends only
// because DestroyImmediate takes the root out of the list.
void DestroyRoots(Scene& scene) {
    while (!scene.rootObjects().empty()) GameObject::DestroyImmediate(scene.rootObjects().back().get());
}

}  // namespace

int SceneManager::Register(std::string name, Builder builder) {
    TheSceneManager().buildList.push_back({std::move(name), std::move(builder)});
    return int(TheSceneManager().buildList.size()) - 1;
}

void SceneManager::RegisterAt(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0) {
        Log::Error("Scene '" + name + "' cannot take build index " + std::to_string(buildIndex));
        return;
    }
    auto& list = TheSceneManager().buildList;
    // Index 3 on an empty list grows it to 4 slots and leaves 0 to 2 nameless.
    if (int(list.size()) <= buildIndex) list.resize(size_t(buildIndex) + 1);
    list[size_t(buildIndex)] = {std::move(name), std::move(builder)};
}

void SceneManager::ClearBuildList() { TheSceneManager().buildList.clear(); }
int SceneManager::sceneCountInBuildSettings() { return int(TheSceneManager().buildList.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    // Without this check an empty name would match the first unfilled slot.
    if (name.empty()) return -1;
    for (size_t i = 0; i < TheSceneManager().buildList.size(); ++i)
        if (TheSceneManager().buildList[i].name == name) return int(i);
    return -1;
}

std::string SceneManager::NameOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return TheSceneManager().buildList[size_t(buildIndex)].name;
}

namespace {
bool Loadable(int buildIndex) {
    return buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings() &&
           !TheSceneManager().buildList[size_t(buildIndex)].name.empty();
}
}  // namespace

void SceneManager::LoadScene(int buildIndex) {
    if (!Loadable(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    TheSceneManager().pending = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    TheSceneManager().pending = index;
}

bool SceneManager::loadPending() { return TheSceneManager().pending >= 0; }

void SceneManager::LoadSceneImmediate(int buildIndex) {
    if (!Loadable(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // Reset before any hook or builder runs, so a load they request stays pending instead of being
    // wiped.
    TheSceneManager().pending = -1;
    DestroyRoots(*TheSceneManager().active);
    // Points into the build list, which must therefore stay unchanged until the builder returns.
    const Entry& e = TheSceneManager().buildList[size_t(buildIndex)];
    // Replaced before building, so activeScene() is already the new scene inside the builder.
    TheSceneManager().active = std::make_unique<Scene>(e.name, buildIndex);
    {
        // Holds back Awake and OnEnable until the builder is done, so components wake with the
        // whole scene in place, and before the loaded event fires.
        World::ActivationBatch batch;
        if (e.builder) e.builder(*TheSceneManager().active);
    }
    TheSceneManager().loaded.Invoke(*TheSceneManager().active);
}

void SceneManager::ProcessPendingLoad() {
    if (TheSceneManager().pending >= 0) LoadSceneImmediate(TheSceneManager().pending);
}

Scene& SceneManager::activeScene() { return *TheSceneManager().active; }
Scene& SceneManager::dontDestroyOnLoadScene() { return *TheSceneManager().keep; }
Event<Scene&>& SceneManager::sceneLoaded() { return TheSceneManager().loaded; }

void SceneManager::UnloadAll() {
    TheSceneManager().pending = -1;
    DestroyRoots(*TheSceneManager().active);
    DestroyRoots(*TheSceneManager().keep);
    // The active scene becomes a new object with a new id, while the kept scene is emptied but
    // stays the same object.
    TheSceneManager().active = std::make_unique<Scene>("Untitled", -1);
}

}  // namespace engine
