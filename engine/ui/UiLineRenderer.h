#pragma once
// A polyline on a canvas: straight bars between the points with round joints, rebuilt when the
// points change (graphs, aim lines, trails). Points are canvas units from the bottom-left of
// this object's rectangle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine::ui {

class Image;

class UiLineRenderer : public Component {
public:
    float width = 12.f;
    Color color = colors::White;

    void SetPositions(const std::vector<Vec2>& points);
    void SetColor(Color c);
    const std::vector<Vec2>& positions() const { return points_; }
    int positionCount() const { return int(points_.size()); }

private:
    void Grow(std::size_t segments);
    std::vector<Vec2> points_;
    std::vector<Image*> bars_, joints_;
};

}  // namespace engine::ui
