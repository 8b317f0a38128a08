#pragma once
// One need's fill bar: the level is the bar's fill amount, always within 0..1. The drawn
// bar (an interface image with a BarLook) reads it and its colour every frame.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "game/ui/BarLevel.h"

namespace pofo {

class NeedBar : public engine::Component, public BarLevel {
public:
    float fillAmount() const override { return fill_; }
    engine::Color fillColor() const override { return color; }
    void SetFillAmount(float f) { fill_ = std::clamp(f, 0.f, 1.f); }
    engine::Color color{1, 0, 0, 1};

private:
    float fill_ = 0;
};

}  // namespace pofo
