#pragma once
// The pure rules of Pofo Find: where the hidden picture may go and how it is tinted.
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace pofo {

struct FindArea {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

class FindRules {
public:
    static constexpr float kNearMargin = 50.f;   // from the left and bottom edges
    static constexpr float kFarMargin = 150.f;   // from the right edge and the search area's top
    static constexpr float kMinScale = 0.2f, kMaxScale = 0.225f;
    static constexpr float kMinAlpha = 0.15f, kMaxAlpha = 0.35f;

    // The range of the picture's bottom-left corner, in the units of the area it hides in
    // (`width` wide, searchable up to `topY`). A small area gives a point range, never an
    // inverted one.
    static FindArea HidingArea(float width, float topY);
    // Standard HSV to RGB in 60-degree sectors; hue in degrees (wrapped), s and v in 0..1.
    static engine::Color HSVtoRGB(float hueDegrees, float saturation, float value);
};

}  // namespace pofo
