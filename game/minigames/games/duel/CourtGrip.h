#pragma once
// A piece the player drags on a duel court: only a press that starts on it grabs it. With two
// players each side reads only the touches in its half of the screen (a touch exactly on the
// middle line belongs to neither); with one, the primary pointer anywhere.
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace pofo {

enum class CourtHalf { Any, Bottom, Top };

struct CourtPointer {
    bool began = false, held = false, ended = false;
    engine::Vec2 screen, world;
};

class CourtGrip {
public:
    CourtHalf half = CourtHalf::Any;
    std::function<bool(engine::Vec2 world)> hits;  // is this press on the piece?
    bool isOverMe = false;
    bool justGrabbed = false;  // the grab began this frame
    engine::Vec2 pressWorld;   // where the grabbing press began

    // This frame's pointer for a half: the first touch in it (Any: the first touch).
    static CourtPointer Read(CourtHalf half);
    // Call once a frame: the pointer's world point while the piece is held, else nothing.
    std::optional<engine::Vec2> Update();
    void Release() { isOverMe = false; }
};

}  // namespace pofo
