#pragma once
// The root of an interface: a screen-space canvas whose rectangle is the reference canvas
// (1080 x 1920 portrait, or 1920 x 1080 for a landscape scene) scaled to the screen. Canvases
// draw and take touches in sorting order, higher on top. A canvas below another canvas is
// nested: it shares the root's space and, with overrideSorting, draws in its own order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Screen.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
public:
    CanvasScaling scaling;  // reference size, match mode
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    void SetLandscape(bool landscape) {
        scaling.reference = landscape ? CanvasScaling::kLandscape : CanvasScaling::kPortrait;
    }

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas& rootCanvas();
    // Screen pixels per canvas unit.
    float scaleFactor();
    Vec2 size();  // in canvas units
    // Sorting order that counts: its own for roots and overriding nested canvases, else the
    // root's.
    int effectiveSortingOrder();

    // Resizes the root rectangle to the screen; the interface runs this before each layout.
    void UpdateRootRect();
    RectTransform& rectTransform();

    Vec2 ScreenToCanvas(Vec2 screen) { return screen / scaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) { return canvas * scaleFactor(); }

    // Live canvases that draw on their own (roots and overriding nested ones), bottom first:
    // by sorting order, then by the order they were enabled.
    static std::vector<Canvas*> SortedCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Also leaves the live list when destroyed without its hooks (a killed run's world).
    ~Canvas() override;
    void OnDestroy() override;

private:
    RectTransform* rect_ = nullptr;
    unsigned long long enableSerial_ = 0;
};

}  // namespace engine::ui
