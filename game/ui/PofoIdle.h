#pragma once
// Pofo at rest on the house screen: it breathes (a soft squash about its feet), blinks now
// and then and glances around. It only moves the drawings' transform and face inputs.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Material;
}

namespace pofo {

class PofoIdle : public engine::Component {
public:
    engine::Material* eyes = nullptr;  // the face layer's material: it blinks and looks
    float breathSpeed = 2.6f;           // radians per second
    float breathDepth = 0.025f;

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Blinking();
    void SetEyes(float open);
    float phase_ = 0;
};

}  // namespace pofo
