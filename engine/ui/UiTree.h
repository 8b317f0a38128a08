#pragma once
// The walk that drawing and touch tests share: a canvas's graphics in draw order (parents
// before children, earlier siblings first), with layout brought up to date on the way and
// the clip of the masks above each one.
#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // canvas space
    bool visible = true;       // false: a hidden mask graphic, touch tests only
};

// Appends the canvas's live graphics. Nested canvases that sort on their own are skipped
// (they are walked as canvases of their own).
void CollectUiDrawItems(Canvas& canvas, std::vector<UiDrawItem>& out);

// Lays out every live canvas (root rectangles from the screen, then each RectTransform).
void UpdateUiLayout();

}  // namespace engine::ui
