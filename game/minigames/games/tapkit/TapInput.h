#pragma once
// The one-button input of the tap games: a finger (or the mouse) put down on the play field,
// or Space / Up / W on a keyboard. Touches on the game's buttons (pause) do not count, nor
// anything while the game does not take input (menus, panels, pause).
namespace pofo {

class TapInput {
public:
    // A tap began this frame.
    static bool Tapped();
    // A finger or one of the keys is held down.
    static bool Held();
};

}  // namespace pofo
