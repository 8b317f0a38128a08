/*
 * Adds up the turn from keys and finger each frame and applies it to the one angle shared by the
 * rings.
 */
#include "game/minigames/games/helix/HelixJumpController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/helix/HelixPlatform.h"

namespace pofo {

void HelixJumpController::Update() {
    if (!canMove || !MinigameMenu::GameInputAllowed()) {
        // Forgets the finger, so movement made while blocked does not turn the tower in one jump
        // afterwards.
        lastMouseX.reset();
        return;
    }
    float turn = 0;
    if (engine::Input::GetKey("left") || engine::Input::GetKey("a")) turn -= keySpeed * engine::Time::deltaTime();
    if (engine::Input::GetKey("right") || engine::Input::GetKey("d")) turn += keySpeed * engine::Time::deltaTime();
    const engine::Touch* finger = nullptr;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) {
            finger = &t;
            break;
        }
    if (finger && engine::Screen::width() > 0) {
        // As a share of the width, so the turn is the same on any screen: a quarter of it gives 90
        // degrees at the default speed.
        const float x = finger->position.x / float(engine::Screen::width());
        // Dragging right turns the near side right, as a finger on a real tower would.
        if (lastMouseX) turn -= rotationSpeed * (x - *lastMouseX);
        lastMouseX = x;
    } else {
        lastMouseX.reset();
    }
    HelixPlatform::towerAngle += turn;
}

}  // namespace pofo
