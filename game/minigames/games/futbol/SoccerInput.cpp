/*
 * Keeps jump and kick presses alive for a short time and reads the player's keys and on-screen
 * buttons.
 */
#include "game/minigames/games/futbol/SoccerInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

void SoccerInput::Buffer(float dt) {
    // Old presses age before new ones are read, so a press taken this frame starts with its full
    // time.
    if (jumpBuffered && (jumpBTimer -= dt) <= 0.f) ConsumeJump();
    if (kickBuffered && (kickBTimer -= dt) <= 0.f) ConsumeKick();
    if (GetJump()) {
        jumpBuffered = true;
        jumpBTimer = jumpBufferTime;
    }
    if (GetKick()) {
        kickBuffered = true;
        kickBTimer = kickBufferTime;
    }
}

bool PlayerSoccerInput::GetJump() {
    // Cleared even while input is blocked, so a press made then is dropped instead of firing
    // later.
    const bool button = buttonJump;
    buttonJump = false;
    if (!MinigameMenu::GameInputAllowed()) return false;
    using engine::Input;
    return Input::GetKeyDown("space") || Input::GetKeyDown("w") || Input::GetKeyDown("up") || button;
}

bool PlayerSoccerInput::GetKick() {
    const bool button = buttonKick;
    buttonKick = false;
    if (!MinigameMenu::GameInputAllowed()) return false;
    return autoKick || engine::Input::GetKeyDown("q") || button;
}

float PlayerSoccerInput::GetHorizontal() {
    if (!MinigameMenu::GameInputAllowed()) return 0.f;
    using engine::Input;
    float keys = 0.f;
    if (Input::GetKey("left") || Input::GetKey("a")) keys -= 1.f;
    if (Input::GetKey("right") || Input::GetKey("d")) keys += 1.f;
    const float buttons = (rightHeld ? 1.f : 0.f) - (leftHeld ? 1.f : 0.f);
    // A key and a button held to the same side add up to 2 and are cut to 1.
    return std::clamp(keys + buttons, -1.f, 1.f);
}

}  // namespace pofo
