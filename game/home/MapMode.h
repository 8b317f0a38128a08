#pragma once
// The city map: opening it swings the camera up to the city above the house and shows the
// site buttons; a site button travels to its scene (through the energy gate when leaving
// the house); closing it comes back to play.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/home/MapPoints.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace pofo {

class MapMode : public engine::Component {
public:
    static inline MapMode* instance = nullptr;
    static constexpr float kMinEnergy = 0.15f;

    engine::GameObject* screen = nullptr;    // the map screen (this object stays on to be found)
    engine::GameObject* playMode = nullptr;  // the play screen, hidden while the map is open
    engine::GameObject* camOffset = nullptr;  // the camera's map pose
    engine::GameObject* city = nullptr;
    engine::GameObject* cityBg = nullptr;
    engine::GameObject* mapButtons = nullptr;
    engine::GameObject* playerPos = nullptr;
    engine::ui::RectTransform* leftDown = nullptr;
    engine::ui::RectTransform* rightUp = nullptr;
    std::vector<MapSite> sites;
    std::string homeScene = "House";  // travelling there puts the player at "Casa"
    // Where the last trip went (empty before any): the scene that was asked for.
    std::string lastTrip;

    void OpenMapMode();
    void CloseMapMode();
    // False when the trip was refused (tired, unknown scene): the map stays open.
    bool GoToOtherSite(const std::string& sceneName);
    bool isOpen() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace pofo
