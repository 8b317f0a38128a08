#pragma once
// Measurements of clips for content checks and tools (we cannot listen on a build machine).
#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Power-weighted mean frequency in Hz over Hann-windowed frames of the mono mix: higher means
// brighter.
float SpectralCentroid(const AudioClip& clip);

}  // namespace engine::audio
