#pragma once
// RIFF/WAVE files: clip files that replace a synthesized sound, and renders written for
// inspection. Reads 8/16/24/32-bit PCM and 32-bit float, mono or stereo.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Writes 16-bit PCM. Returns false and fills error (with the path) on failure.
bool WriteWav(const std::string& path, const AudioClip& clip, std::string* error = nullptr);

// Returns nullptr and fills error (with the path and what was wrong) on failure.
ClipPtr ReadWav(const std::string& path, std::string name, std::string* error = nullptr);

}  // namespace engine::audio
