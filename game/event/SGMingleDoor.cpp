/*
 * Colours the two leaves of a door and animates them open and shut. OpenDoor and CloseDoor replace
 * the running slide with a new one; Slide eases open_ to its goal and Swing turns that into the
 * leaves' width.
 */
#include "game/event/SGMingleDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace pofo {

void SGMingleDoor::Start() {
    if (doorColors.empty()) return;
    const int n = int(doorColors.size());
    // doorIndex is shared by all doors: with four colours and a start at 2, they get 2, 3, 0, 1.
    doorIndex = doorIndex < 0 ? engine::Random::Range(0, n) : (doorIndex + 1) % n;
    colorIndex = doorIndex;
    for (engine::SpriteRenderer* leaf : {leftDoor, rightDoor})
        if (leaf) leaf->color = doorColors[std::size_t(colorIndex)];
}

void SGMingleDoor::OpenDoor() {
    isOpen = true;
    engine::StopRoutine(slide_);
    slide_ = engine::StartRoutine(this, Slide(1.f));
}

void SGMingleDoor::CloseDoor() {
    isOpen = false;
    engine::StopRoutine(slide_);
    slide_ = engine::StartRoutine(this, Slide(0.f));
}

void SGMingleDoor::Swing() {
    // Hinged at the jambs: a leaf narrows towards its hinge as it swings open.
    const float width = 1.f - (1.f - kOpenWidth) * open_;
    for (engine::SpriteRenderer* leaf : {leftDoor, rightDoor})
        if (leaf) leaf->transform().SetLocalScale({width, 1.f, 1.f});
}

engine::Routine SGMingleDoor::Slide(float to) {
    // Starting from the current openness lets a door reverse halfway without a jump.
    const float from = open_;
    for (float t = 0; t <= kOpenSeconds; t += engine::Time::deltaTime()) {
        open_ = from + (to - from) * engine::Evaluate(engine::Ease::InOutSine, t / kOpenSeconds);
        Swing();
        co_await engine::Wait::NextFrame();
    }
    open_ = to;
    Swing();
}

}  // namespace pofo
