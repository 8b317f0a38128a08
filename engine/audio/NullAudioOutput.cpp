/*
 * Drives the mixer by hand: Start stores it, and each Render call pulls one block, which Advance
 * repeats to cover a time span.
 */
#include "engine/audio/NullAudioOutput.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/Mixer.h"

namespace engine::audio {

bool NullAudioOutput::Start(Mixer& mixer) {
    mixer_ = &mixer;
    return true;
}

std::span<const float> NullAudioOutput::Render(int frames) {
    assert(mixer_ && "NullAudioOutput::Render: call Start(mixer) first");
    // Repeats the assert's check for builds that compile asserts out.
    if (!mixer_ || frames <= 0) return {};
    block_.resize(static_cast<size_t>(frames) * 2);
    mixer_->Render(block_.data(), frames);
    if (capture_) captured_.insert(captured_.end(), block_.begin(), block_.end());
    return block_;
}

void NullAudioOutput::Advance(float seconds, int blockFrames) {
    if (!mixer_) return;
    // Rounds to the nearest frame. One second at 48000 Hz makes 46 blocks of 1024 and a last one
    // of 896.
    auto remaining = static_cast<int64_t>(static_cast<double>(seconds) * mixer_->SampleRate() + 0.5);
    while (remaining > 0) {
        const int n = static_cast<int>(std::min<int64_t>(remaining, blockFrames));
        Render(n);
        remaining -= n;
    }
}

}  // namespace engine::audio
