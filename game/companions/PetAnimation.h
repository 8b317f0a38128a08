#pragma once
// The companion's two moods: idle (a slow breath) and walking (stepping legs and a bob),
// switched by the animator's "isRunning".
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace pofo {

class PetAnimation : public engine::Component {
public:
    engine::Transform* body = nullptr;          // bobbed and breathed
    engine::SpriteRenderer* bodyRend = nullptr; // its walk phase input
    float stepSeconds = 0.45f;                  // one walk cycle
    bool isRunning = false;                     // the animator's parameter

    void Walk() { isRunning = true; }
    void Idle() { isRunning = false; }
    void Update() override;

private:
    float phase_ = 0.f;
    float clock_ = 0.f;
};

}  // namespace pofo
