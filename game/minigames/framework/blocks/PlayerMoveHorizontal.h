#pragma once
// Left and right with the keys or by tilting the device: the body's sideways speed eases
// towards movementSpeed x the axis.
#include "engine/core/Math.h"
#include "game/minigames/framework/blocks/ArcadePlayer.h"

namespace pofo {

// Its body turns kinematic while it stands still; a shield forgives one hit.
class PlayerMoveHorizontal : public ArcadePlayer {
public:
    static inline PlayerMoveHorizontal* instance = nullptr;
    float movementSpeed = 10.f;
    float movement = 0;
    float horizontalAxis = 0;
    engine::Vec3 initialTilt{};

    void StartMoving() override;
    void StopMoving() override;
    bool IsAlive() const { return canMove; }
    void Bigger();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace pofo
