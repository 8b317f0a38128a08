#pragma once
// The companion object: it follows Pofo from room to room. Moving right, it enters the new
// room from the room before (its left side); moving left, from the room after. It rests at
// one of the room's two spots.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/companions/PetCatalogue.h"

namespace pofo {

class PetAnimation;

class PetFollowPlayer : public engine::Component {
public:
    static inline PetFollowPlayer* instance = nullptr;
    static constexpr float kStartDelay = 0.5f, kWalkSeconds = 1.35f, kIdleAfter = 1.4f;

    std::vector<PetRoomPos> petRoomPos;     // one per room, in room order
    std::function<float(int)> roomCentreX;  // the room rig's marker x of a room
    PetAnimation* petAnimation = nullptr;
    int currentPos = 0;

    // A room's left or right resting spot in the world.
    engine::Vec3 GetSide(int room, bool left) const;
    void InstantPosition(int room, bool left);
    void PetFollowToRoom(int room, bool left);
    // Turned around (facing left) after a right-side placement or a walk to the left.
    bool facingLeft() const { return facingLeft_; }
    bool running() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Face(bool left);
    bool facingLeft_ = false;
};

}  // namespace pofo
