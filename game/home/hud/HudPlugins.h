#pragma once
// What the scene plugs into the house's HUD from other subsystems (the news and the code
// panel of the online services), so that the HUD includes none of them. Any part may be
// left empty.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace pofo {

struct HudPlugins {
    using Build = std::function<void(engine::GameObject& canvas)>;
    Build buttons;  // on the canvas after the top bar: drawn with the house, under every panel
    // Pop-up panels: whatever this adds to the canvas is raised to the panel layer, over the
    // house's buttons (built before or after) and over the settings panel.
    Build panels;
    // The settings panel's codes button: opens the code panel and says whether it took the
    // screen (the settings then close). Unset, the button only says so in the log.
    std::function<bool()> openCodes;
    std::string version;  // the build's version, at the foot of the settings panel
};

}  // namespace pofo
