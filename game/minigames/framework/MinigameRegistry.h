#pragma once
// Each minigame folder registers itself here at static-initialization time, so adding a game
// touches no central list (its library is linked whole, see pofo_add_minigame):
//
//   static const bool registered = MinigameRegistry::Add({26, "PofoCrash", BuildCrashScene});
//
// The scene list of the app then puts every registered game at its build index.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace pofo {

struct MinigameDefinition {
    int id = 0;              // the build index
    std::string sceneName;   // the build list's name, e.g. "PofoCrash"
    std::function<void(engine::Scene&)> build;
    std::function<void()> registerConsole;  // the game's own console commands, if any
    bool landscape = false;
};

class MinigameRegistry {
public:
    // False (and logged) for an id outside 1..28, one of 17..24, or a second game on an id.
    static bool Add(MinigameDefinition definition);
    // Sorted by id.
    static std::vector<MinigameDefinition> All();
    static const MinigameDefinition* Find(int id);
    // Removes a registration (tests that register their own game).
    static void Remove(int id);
};

}  // namespace pofo
