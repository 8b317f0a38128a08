#pragma once
// The shared sound helper of the game's small interface sounds.
#include "engine/audio/AudioClip.h"

namespace pofo {

class SoundSource;

class AudioExtensions {
public:
    static constexpr float kMinPitch = 0.9f;
    static constexpr float kMaxPitch = 1.1f;
    // Plays `clip` once on `source`, over whatever it plays, at a pitch drawn from 0.9..1.1.
    static void PlayRandomPitch(SoundSource& source, const engine::audio::ClipPtr& clip);
    // The same with the pitch drawn from minPitch..maxPitch.
    static void PlayRandomPitch(SoundSource& source, const engine::audio::ClipPtr& clip, float minPitch, float maxPitch);
    static float RandomPitch();
};

}  // namespace pofo
