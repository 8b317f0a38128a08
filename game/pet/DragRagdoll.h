#pragma once
// Grab and throw: a touch that lands on this part of Pofo's body grabs the whole body, which
// then follows the finger as a kinematic body; letting go makes it dynamic again with the
// finger's last speed, so a flick throws it.
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class PofoRoomBounds;

class DragRagdoll : public engine::Component {
public:
    engine::Camera* cam = nullptr;      // the main camera when unset
    engine::Rigidbody2D* rb = nullptr;  // its parent's body when unset
    bool startedDragging = false;
    float maxThrowSpeed = 40.f;         // world units/s

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The finger's velocity over the last few frames (world units/s).
    engine::Vec2 fingerVelocity() const;

private:
    void Begin(engine::Vec2 finger);
    void Release();

    PofoRoomBounds* bounds_ = nullptr;
    engine::Vec2 grip_;  // body position minus finger, kept while dragging
    struct Sample {
        double time;
        engine::Vec2 point;
    };
    std::deque<Sample> trail_;
};

}  // namespace pofo
