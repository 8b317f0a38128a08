#pragma once
// The room's interface: its name, the previous and next arrows, the interface group that
// belongs to each room (shown only there) and the glows on the need a room looks after.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

class RoomUIChanger : public engine::Component {
public:
    static inline RoomUIChanger* instance = nullptr;

    std::vector<engine::GameObject*> rooms;            // one interface group per room
    std::vector<engine::GameObject*> roomStatusGlow;   // entry j belongs to room j + 2
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* prevButton = nullptr;
    engine::ui::Text* roomNameText = nullptr;
    int shownRoom = -1;

    // The label of room i (0..8), empty for others.
    static std::string_view RoomName(int i);
    void ChangeRoom(int index);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pofo
