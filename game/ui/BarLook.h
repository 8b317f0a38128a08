#pragma once
// Draws a level as the art bar on its image: a bar level's fill and colour (a need), a
// slider's value, or the image's own fill amount (the level badge's progress). Inputs are rounded to
// what the bar can show, so a slowly draining need redraws only when its look changes.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace pofo {

class BarLevel;

class BarLook : public engine::Component {
public:
    engine::ui::Image* image = nullptr;  // the bar's art image
    const BarLevel* level = nullptr;     // its fill and colour, when set
    engine::ui::Slider* slider = nullptr;
    engine::Color color{0.36f, 0.84f, 0.36f, 1.f};  // without a level

    float shownFill() const { return shownFill_; }

    void LateUpdate() override;

private:
    float shownFill_ = -1;
};

}  // namespace pofo
