#pragma once
// Base of everything the interface draws (images, texts). A graphic fills its
// RectTransform's rectangle, tinted by its colour, the transition tint its widget sets
// (pressed, disabled) and the alpha of the canvas groups above it. With raycastTarget it
// also catches touches inside its rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = colors::White;
    bool raycastTarget = true;
    // Set by the widget that uses this graphic as its look; multiplies `color`.
    Color transitionTint = colors::White;

    RectTransform& rectTransform();
    // The canvas this graphic draws on (the nearest canvas above), or null.
    Canvas* canvas() const;

    // Whether a canvas point falls on this graphic; the default is its rectangle.
    virtual bool Raycast(Vec2 canvasPoint);
    // Emits the graphic's draws; the painter knows where, how transparent and how clipped.
    virtual void Paint(UiPainter& painter) = 0;

    void Awake() override;

protected:
    Color EffectiveColor() const { return color * transitionTint; }

private:
    RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
