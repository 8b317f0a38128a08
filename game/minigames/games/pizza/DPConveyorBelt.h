#pragma once
// The belt: carries the current pizza from its start to its end, rushing once the pizza
// matches its order, and has it judged on arrival. Its stripes scroll with it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace pofo {

class DPConveyorBelt : public engine::Component {
public:
    static inline DPConveyorBelt* instance = nullptr;
    static constexpr float kRush = 20.f;
    engine::Vec2 start, end;                      // the pizza's anchored positions on the belt
    float speed = 0.055f;                         // share of the belt a second
    float travel = 0;
    float offsetSpeed = 220.f;                    // stripe scroll, canvas units a second
    float offset = 0;
    float multiplier = 1.f;
    float stripePeriod = 120.f;
    engine::ui::RectTransform* stripes = nullptr;  // moved by the scroll, one period at most

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
