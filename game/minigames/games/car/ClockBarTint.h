#pragma once
// Tints the bar clock's art bar by the time left (green, yellow, red).
#include "engine/core/Component.h"

namespace pofo {

class BarLook;

class ClockBarTint : public engine::Component {
public:
    BarLook* look = nullptr;
    void LateUpdate() override;
};

}  // namespace pofo
