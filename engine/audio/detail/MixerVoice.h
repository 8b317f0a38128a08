#pragma once
// The mixer's per-voice and per-tap state, shared by its game-side and render-side files.
#include <cstdint>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine::audio {

struct Mixer::Voice {
    uint32_t generation = 0;
    bool inUse = false;     // the slot holds a voice the game started
    bool paused = false;
    bool stopping = false;  // the game stopped it; it fades out over one block
    bool finished = false;  // the render reached its end; the slot can be reused
    bool oneShot = false;
    ClipPtr clip;           // released on the game thread only
    double position = 0.0;  // in clip frames
    float volume = 1.f;
    float gain = 0.f;       // gain applied at the end of the last block; ramps to volume
    bool fresh = true;      // first block starts at full gain, no ramp in
    float pitch = 1.f;
    bool loop = false;
    int group = 0;
    int tap = -1;
    uint64_t order = 0;     // start order, for stealing the oldest
};

struct Mixer::Tap {
    std::vector<float> ring = std::vector<float>(static_cast<size_t>(Mixer::kTapFrames), 0.f);
    uint64_t writtenUntil = 0;  // global frame after the last sample written
    bool inUse = false;
};

}  // namespace engine::audio
