#pragma once
// The debug console as a scene object that the remote switch (ShowDebugUtility) can show:
// activating the object opens the in-game console, and the object goes inactive again
// when the player closes the console (backquote), so "shown" always means the console is.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class InGameDebugConsole : public engine::Component {
public:
    // An object under `parent` that starts shown when the console already is (opened
    // before this scene was built).
    static engine::GameObject& Create(engine::GameObject& parent);

    void OnEnable() override;
    void Update() override;
};

}  // namespace pofo
