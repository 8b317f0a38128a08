#pragma once
// What a drawn bar shows when something else owns the level: a fill within 0..1 and its
// colour. A need, a timer or any gauge provides it; BarLook reads it every frame.
#include "engine/render/Color.h"

namespace pofo {

class BarLevel {
public:
    virtual float fillAmount() const = 0;
    virtual engine::Color fillColor() const = 0;

protected:
    ~BarLevel() = default;
};

}  // namespace pofo
