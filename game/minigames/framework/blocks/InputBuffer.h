#pragma once
// Taps remembered for a moment: a jump pressed just before landing still counts.
#include <deque>
#include <functional>

#include "engine/core/Component.h"

namespace pofo {

class InputBuffer : public engine::Component {
public:
    std::deque<double> inputBuffer;  // tap times
    float bufferTime = 0.225f;

    // Runs `action` for the oldest recent tap when `condition` holds.
    void ProcessBufferedInput(const std::function<bool()>& condition, const std::function<void()>& action);
    void Update() override;
};

}  // namespace pofo
