#pragma once
// Driving the interface from scripts and tests the way a player would, by object: tap its
// centre, drag between points, type into a text field, read a label, list the scene.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct UiActionResult {
    bool ok = false;
    std::string message;  // why it failed, or what happened
};

class UiAutomation {
public:
    // The finger automation uses, apart from the mouse (0) and real fingers (1 up).
    static constexpr int kPointerId = 100;

    // Press and release at the centre of `target`'s rectangle, delivered now. Fails without
    // touching anything when the object is inactive, not on a canvas, or covered there by
    // something unrelated that takes touches.
    static UiActionResult Tap(GameObject& target);
    // A finger from one screen point to another over `seconds`, through the input path: the
    // press goes in now, the moves at the end of each following frame, the release when the
    // time is up. One drag at a time; false while another runs.
    static bool Drag(Vec2 fromScreen, Vec2 toScreen, float seconds);
    static UiActionResult Drag(GameObject& from, GameObject& to, float seconds);
    static bool dragging();
    // A finger held and moved by hand (holds and free drags), at reference-canvas points of
    // the screen's canvas (origin bottom left, y up), through the same input path as Drag.
    // Each call only queues the event; the next frame delivers it. False, touching nothing,
    // when the order is wrong (down twice, move or up with no finger down) or a Drag runs.
    static bool TouchDown(Vec2 canvas);
    static bool TouchMove(Vec2 canvas);
    static bool TouchUp();
    static bool touching();
    // Focuses the text field on `target` (or below it) and types `text` at its caret, with
    // its character limit.
    static UiActionResult TypeText(GameObject& target, std::string_view text);
    // A text field's text, else the label on the object, else its first label below.
    static std::optional<std::string> TextOf(const GameObject& target);
    // The active scene's objects as paths, indented by depth, each with its active flag:
    //   "Canvas [active]" / "  Canvas/Panel [inactive]". With `persistent`, the objects kept
    // across scene loads follow.
    static std::string Tree(bool persistent = false);

    // The screen point at the centre of a UI object, if it is on a canvas.
    static std::optional<Vec2> ScreenCenter(GameObject& target);
    // Ends a running drag or a held touch at once, releasing its finger (tests, restarts).
    static void Cancel();
};

}  // namespace engine::ui
