#pragma once
// Clips the objects below to this object's rectangle, for drawing and for touches (scroll
// views, bars). The object's own graphic draws unless showMaskGraphic is off; it still
// catches touches either way. Rotated masks clip to their axis-aligned bounds.
#include "engine/core/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
