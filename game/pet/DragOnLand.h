#pragma once
// Air and ground drag: a thrown Pofo flies freely and slows once it touches something.
#include "engine/core/Component.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class Rigidbody2D;
}

namespace pofo {

class DragOnLand : public engine::Component {
public:
    float airDrag = 0.f;     // scene data
    float groundDrag = 1.f;
    int collisionCount = 0;  // current contacts
    engine::Rigidbody2D* rb = nullptr;  // its own object's when unset

    float drag() const { return drag_; }

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    void Apply();
    float drag_ = 0.f;
};

}  // namespace pofo
