#pragma once
// Left and right with the keys or by tilting the device: the body's sideways speed eases
// towards movementSpeed x the axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class PlayerMoveHorizontal : public engine::Component {
public:
    static inline PlayerMoveHorizontal* instance = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::GameObject* shieldEffect = nullptr;
    float movementSpeed = 10.f;
    float movement = 0;
    float horizontalAxis = 0;
    bool canMove = false;
    bool hasShield = false;
    engine::Vec3 initialTilt{};

    void StartMoving();
    void StopMoving();
    bool IsAlive() const { return canMove; }
    void Bigger();
    void Shield();
    // Drops the shield if one is up (the hit is forgiven).
    bool UseShield();
    void DeactivateShield();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace pofo
