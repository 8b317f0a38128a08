#pragma once
// The build list (build index ↔ name ↔ builder) and scene loading. A load requested during a
// frame happens at the end of that frame: the old scene's objects are destroyed, except those
// kept across loads, and the new scene is built inside one activation batch.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Appends to the build list and returns the scene's build index.
    static int Register(std::string name, Builder builder);
    // Puts a scene at a fixed build index, leaving empty slots before it when the list is
    // shorter; an empty slot has no name and cannot be loaded.
    static void RegisterAt(int buildIndex, std::string name, Builder builder);
    static void ClearBuildList();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);  // -1 when absent
    static std::string NameOf(int buildIndex);

    // Requests a load at the end of the frame. Unknown scenes are logged and ignored.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // Loads now, outside a frame (start-up and tests).
    static void LoadSceneImmediate(int buildIndex);
    static bool loadPending();

    static Scene& activeScene();
    static Scene& dontDestroyOnLoadScene();
    static Event<Scene&>& sceneLoaded();

    // Runs the pending load (called by the frame loop).
    static void ProcessPendingLoad();
    // Destroys both scenes (restart / teardown); the build list stays.
    static void UnloadAll();
};

}  // namespace engine
