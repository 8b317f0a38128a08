/*
 * Reads the stick each frame, tints the button on the side it leans to and raises that side's
 * event.
 */
#include "game/minigames/framework/blocks/JoystickInput.h"

#include "engine/ui/Image.h"
#include "game/minigames/framework/blocks/VirtualJoystick.h"

namespace pofo {

void JoystickInput::Update() {
    const float h = joystick ? joystick->Horizontal() : 0.f;
    const engine::Color white = engine::colors::White;
    // A missing stick also reads as 0, so both buttons go back to white and no event is raised.
    if (h == 0) {
        if (leftButton) leftButton->color = white;
        if (rightButton) rightButton->color = white;
        return;
    }
    const bool right = h > 0;
    if (leftButton) leftButton->color = right ? white : pressedColor;
    if (rightButton) rightButton->color = right ? pressedColor : white;
    (right ? onRightPressed : onLeftPressed).Invoke();
}

}  // namespace pofo
