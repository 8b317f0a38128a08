/*
 * Update gathers touch positions along one axis, and GetSwipeSign compares the newest with the
 * oldest to find a swipe. The X and Y classes only choose the coordinate and name the sign. A
 * caller has to ask while the samples are fresh, and a reported swipe empties them.
 */
#include "game/minigames/framework/blocks/SwipeInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace pofo {

// 10 stays 10 on a screen 1080 wide and becomes 20 at 2160; vertical swipes use the width too.
float SwipeInput::adjustedSensitivity() const { return swipeSensitivity * float(engine::Screen::width()) / 1080.f; }

void SwipeInput::Update() {
    const double now = engine::Time::unscaledTime();
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // A new finger must not be measured from where the last one was. Lifting keeps the
        // samples, so a quick flick can still be read.
        if (t.phase == engine::TouchPhase::Began) inputBuffer.clear();
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) {
            // A finger held still adds no sample, so holding still lets the samples age out.
            if (inputBuffer.empty() || t.phase == engine::TouchPhase::Began || t.deltaPosition.x != 0 ||
                t.deltaPosition.y != 0) {
                inputBuffer.push_back(Coordinate(t.position.x, t.position.y));
                lastInputTime = now;
            }
        }
    }
    // A lone sample stays, so a press held still and then moved counts from its start.
    if (inputBuffer.size() >= 2 && now - lastInputTime >= inputBufferTime) inputBuffer.clear();
}

int SwipeInput::GetSwipeSign() {
    if (inputBuffer.size() <= 1 || engine::Time::unscaledTime() - lastInputTime >= inputBufferTime) return 0;
    const float d = inputBuffer.back() - inputBuffer.front();
    if (d > adjustedSensitivity()) {
        inputBuffer.clear();
        return 1;
    }
    if (d < -adjustedSensitivity()) {
        inputBuffer.clear();
        return -1;
    }
    return 0;
}

SwipeDirectionX SwipeXInput::GetSwipeDirectionX() {
    const int s = GetSwipeSign();
    return s > 0 ? SwipeDirectionX::Right : s < 0 ? SwipeDirectionX::Left : SwipeDirectionX::DontMove;
}

SwipeDirectionY SwipeYInput::GetSwipeDirectionY() {
    const int s = GetSwipeSign();
    return s > 0 ? SwipeDirectionY::Up : s < 0 ? SwipeDirectionY::Down : SwipeDirectionY::DontMove;
}

}  // namespace pofo
