/*
 * Varies a sound by setting a random pitch on its source before playing the clip as a one-shot.
 */
#include "game/ui/AudioExtensions.h"

#include "engine/core/Random.h"
#include "game/ui/SoundSource.h"

namespace pofo {

float AudioExtensions::RandomPitch() { return engine::Random::Range(kMinPitch, kMaxPitch); }

void AudioExtensions::PlayRandomPitch(SoundSource& source, const engine::audio::ClipPtr& clip) {
    PlayRandomPitch(source, clip, kMinPitch, kMaxPitch);
}

void AudioExtensions::PlayRandomPitch(SoundSource& source, const engine::audio::ClipPtr& clip, float minPitch,
                                      float maxPitch) {
    // The pitch is set on the source, and nothing here puts it back afterwards.
    source.SetPitch(engine::Random::Range(minPitch, maxPitch));
    source.PlayOneShot(clip);
}

}  // namespace pofo
