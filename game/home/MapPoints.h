#pragma once
// The sites' points in the city, found by name ignoring case and surrounding spaces. The home
// is "Casa". The sites come from content (house/map.json): one entry per site.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace pofo {

struct MapSite {
    std::string name;   // the point's and button's name
    std::string scene;  // the scene it travels to
    engine::Vec2 spot;  // where it stands on the city drawing, design units (y down)
};

// Reads and checks house/map.json; an entry without a name, a scene or a spot is refused
// with a log line. Without the file, the two sites the game ships with.
std::vector<MapSite> LoadMapSites();

class MapPoints : public engine::Component {
public:
    static inline MapPoints* instance = nullptr;
    std::vector<engine::GameObject*> points;

    // The first point whose trimmed, lower-cased name matches; null (logged) when none.
    engine::GameObject* GetPoint(std::string_view name) const;
    // The same without the log line (buttons look their point up every frame).
    engine::GameObject* FindQuiet(std::string_view name) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pofo
