/*
 * Queues the time of each new touch and lets a game spend one per call once its condition allows.
 */
#include "game/minigames/framework/blocks/InputBuffer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace pofo {

void InputBuffer::Update() {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) inputBuffer.push_back(engine::Time::time());
}

void InputBuffer::ProcessBufferedInput(const std::function<bool()>& condition, const std::function<void()>& action) {
    const double now = engine::Time::time();
    if (!inputBuffer.empty() && now - inputBuffer.front() > bufferTime) inputBuffer.pop_front();
    // One stale tap is dropped per call, so the next may be stale too and is checked again. With
    // 0.225 s, a tap 0.2 s old still counts.
    if (!inputBuffer.empty() && condition && condition() && now - inputBuffer.front() <= bufferTime) {
        inputBuffer.pop_front();
        if (action) action();
    }
}

}  // namespace pofo
