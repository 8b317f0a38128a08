#pragma once
// The colour picker: a hue slider and a preview of Pofo drawn with that hue. It opens on the
// saved hue ("PlayerColor"); moving the slider stores the new one and recolours the live pet
// and the preview.
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace pofo {

class ColorPalette : public engine::Component {
public:
    engine::ui::Image* img = nullptr;  // scene data
    engine::ui::Slider* slider = nullptr;

    void Start() override;
    void OnEnable() override;
    // Bound to the slider.
    void SelectColor(float hue);

private:
    void Show(float hue);
};

// The picker's panel under `parent` ("ColorPalette"), hidden until opened.
engine::GameObject& BuildColorPalette(engine::GameObject& parent);

}  // namespace pofo
