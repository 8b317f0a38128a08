#pragma once
// A full-screen pass over the finished frame's pixels. Two looks, each with a weight in 0..1
// that blends it over the plain frame:
// - drug: the hue turns round with time and the rows sway sideways (a wobble);
// - neon: colours saturate and brighten into a glow.
// Both may be on at once; with both weights at 0 the pass does nothing.
#include <cstdint>

#include "engine/render/Color.h"

namespace engine {

struct PostEffectSettings {
    float drug = 0.f;   // weight of the hue cycling and wobble
    float neon = 0.f;   // weight of the saturated glow
    float time = 0.f;   // seconds, drives the hue turn and the sway
    float wobblePixels = 18.f;  // largest sideways sway at full drug weight, in output pixels

    bool Active() const { return drug > 0.001f || neon > 0.001f; }
};

// Applies the effect in place to `height` rows of `width` 4-byte pixels, `pitch` bytes apart,
// in byte order R, G, B, A (or B, G, R, A when `bgra`, as a little-endian ARGB surface).
void ApplyPostEffect(Color8* pixels, int width, int height, int pitch, const PostEffectSettings& settings,
                     bool bgra = false);

}  // namespace engine
