#pragma once
// The sliding rig that carries the camera from room to room. The rooms stand side by side
// along x; each room's marker says where the rig stops. The current room is remembered in
// "RoomIndex" (a value outside the rooms opens the bathroom, room 3).
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class RoomChanging : public engine::Component {
public:
    static inline RoomChanging* instance = nullptr;
    static constexpr int kDefaultRoom = 3;

    // Scene data: one marker per room, in index order.
    std::vector<engine::GameObject*> rooms;
    float desiredPos = 0.f;
    int roomIndex = kDefaultRoom;
    float moveSeconds = 0.35f;
    // Who walks along: told at start (placed at once) and on each move (the side it enters
    // from: true = the room's left side).
    std::function<void(int room, bool leftSide)> placeFollower, followToRoom;

    void MoveLeft();
    void MoveRight();
    int GetCurrentRoomIndex() const { return roomIndex; }
    int roomCount() const { return int(rooms.size()); }
    void GetDesiredPosByRoom(int index);
    void LTMoveToPos();
    // Where room `index`'s marker stands (x), 0 for an unknown room.
    float RoomX(int index) const;
    // Moves straight to room `index` (console and tests): the same path as the arrows.
    bool GoTo(int index);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void Save() const;
};

}  // namespace pofo
