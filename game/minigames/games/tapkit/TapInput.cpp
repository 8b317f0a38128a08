/*
 * Answers from the current frame's input alone and stores nothing. Both queries check first that
 * the game takes input, then the keys, then the touches that are not on a button.
 */
#include "game/minigames/games/tapkit/TapInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {
namespace {

bool OnButton(engine::Vec2 screen) {
    engine::ui::RaycastHit hit = engine::ui::EventSystem::Raycast(screen);
    // The hit may be a label or picture inside a button, so the parents are searched too.
    return hit.object && hit.object->GetComponentInParent<engine::ui::Button>();
}

bool KeyDown() {
    return engine::Input::GetKeyDown("space") || engine::Input::GetKeyDown("up") || engine::Input::GetKeyDown("w");
}

bool KeyHeld() { return engine::Input::GetKey("space") || engine::Input::GetKey("up") || engine::Input::GetKey("w"); }

}  // namespace

bool TapInput::Tapped() {
    if (!MinigameMenu::GameInputAllowed()) return false;
    if (KeyDown()) return true;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began && !OnButton(t.position)) return true;
    return false;
}

// The position is tested on each call: a finger that slides onto a button stops counting, and
// counts again once it slides off.
bool TapInput::Held() {
    if (!MinigameMenu::GameInputAllowed()) return false;
    if (KeyHeld()) return true;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled && !OnButton(t.position))
            return true;
    return false;
}

}  // namespace pofo
