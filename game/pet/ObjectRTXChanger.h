#pragma once
// Shows the RTX object when the RTX look is on and the normal one otherwise, each time it
// becomes active.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class ObjectRTXChanger : public engine::Component {
public:
    engine::GameObject* rtxObject = nullptr;  // scene data
    engine::GameObject* normalObject = nullptr;

    void OnEnable() override;
};

}  // namespace pofo
