#pragma once
// Keys of rendered sounds in the disk cache: a hash of everything the synthesizer reads from a
// recipe or song, with the sample rate and the synthesizer's version, so that a changed recipe
// or a changed synthesizer never plays a stale rendering.
#include <cstdint>

#include "engine/audio/MusicSong.h"
#include "engine/audio/SfxRecipe.h"

namespace engine::audio {

// Raise whenever SfxSynth or MusicRenderer would render any recipe differently.
inline constexpr uint32_t kSynthVersion = 1;

uint64_t SoundKey(const SfxRecipe& recipe, int sampleRate);
uint64_t SoundKey(const MusicSong& song, int sampleRate);

}  // namespace engine::audio
