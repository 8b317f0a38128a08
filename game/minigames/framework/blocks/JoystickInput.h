#pragma once
// Left/right from the on-screen stick: the pressed side's button lights up and its event is
// raised every frame while held.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Image;
}

namespace pofo {

class VirtualJoystick;

class JoystickInput : public engine::Component {
public:
    engine::ui::Image* leftButton = nullptr;
    engine::ui::Image* rightButton = nullptr;
    engine::Color pressedColor = engine::Color::Hex(0xFFD84A);
    engine::Event<> onLeftPressed, onRightPressed;
    VirtualJoystick* joystick = nullptr;

    void Update() override;
};

}  // namespace pofo
