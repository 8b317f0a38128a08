#pragma once
// Renders sound recipes to clips. Deterministic: the same recipe gives the same samples.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SfxRecipe.h"

namespace engine::audio {

// The whole recipe as a mono clip named after it, peak-normalized to post.peak, with trailing
// silence trimmed.
ClipPtr SynthesizeSfx(const SfxRecipe& recipe, int sampleRate = 48000);
std::vector<float> SynthesizeSfxSamples(const SfxRecipe& recipe, int sampleRate);

// One layer alone, at its volume, delay included (used by the music renderer for notes).
std::vector<float> RenderSfxLayer(const SfxLayer& layer, int sampleRate, uint32_t seed);

// The post chain on a mono buffer, which it may lengthen (echo) and normalizes.
void ApplySfxPost(std::vector<float>& samples, const SfxPost& post, int sampleRate);

}  // namespace engine::audio
