/*
 * Turns touches into the drag of one piece. Update reads the first touch in its half, lets only a
 * press that hits the piece set isOverMe, and returns the finger's world point while that flag
 * holds. It needs a call each frame, since a missed Began leaves the piece ungrabbed until the
 * next press.
 */
#include "game/minigames/games/duel/CourtGrip.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/duel/CourtMath.h"

namespace pofo {

using engine::TouchPhase;

CourtPointer CourtGrip::Read(CourtHalf half) {
    CourtPointer p;
    const float middle = float(engine::Screen::height()) * 0.5f;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (half == CourtHalf::Bottom && !(t.position.y < middle)) continue;
        if (half == CourtHalf::Top && !(t.position.y > middle)) continue;
        p.began = t.phase == TouchPhase::Began;
        p.ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held = !p.ended;
        p.screen = t.position;
        p.world = CourtMath::ScreenToWorld(t.position);
        return p;
    }
    return p;
}

std::optional<engine::Vec2> CourtGrip::Update() {
    justGrabbed = false;
    if (!MinigameMenu::GameInputAllowed()) {
        // Dropped here so that a finger still down when input returns does not go on dragging.
        isOverMe = false;
        return std::nullopt;
    }
    const CourtPointer p = Read(half);
    if (p.began) {
        isOverMe = hits && hits(p.world);
        justGrabbed = isOverMe;
        // Set by each press read here, also by one that misses the piece.
        pressWorld = p.world;
    }
    if (!p.held) {
        // Lifted, or no finger in this half: the next press must start on the piece again.
        isOverMe = false;
        return std::nullopt;
    }
    if (!isOverMe) return std::nullopt;
    return p.world;
}

}  // namespace pofo
