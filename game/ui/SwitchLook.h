#pragma once
// An on/off switch drawn as a pill with a sliding knob: the knob glides to the right and
// the track turns `onColor` while the toggle is on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine::ui

namespace pofo {

class SwitchLook : public engine::Component {
public:
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* track = nullptr;
    engine::ui::RectTransform* knob = nullptr;
    engine::Color onColor{1.f, 0.42f, 0.55f, 1.f};
    engine::Color offColor{0.72f, 0.7f, 0.8f, 1.f};
    float travel = 90.f;  // knob x from the centre, either way

    void OnEnable() override;
    void LateUpdate() override;

private:
    float at_ = -1;  // 0 off .. 1 on, as drawn
};

// A 210 x 96 switch named `name` with its knob and look, placed as UiKit's Place does.
engine::ui::Toggle& BuildSwitch(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 pivot, engine::Vec2 position);

}  // namespace pofo
