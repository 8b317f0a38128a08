#pragma once
// Turns a particle system's live particles into the renderer's quads. The sprite pass (world
// space, through the camera) and ui::ParticleGraphic (inside a canvas) both draw with it.
// Pictures are rasterized once per drawing and pixel-size step (eighth octaves, see
// DrawingScaleStep) and kept in the caller's DrawingCache, so a particle that grows or
// shrinks reuses a few textures.
#include "engine/render/Geometry.h"
#include "engine/render/Quad.h"

namespace engine {

class DrawingCache;
class ParticleSystem;
class Renderer;

struct ParticleTarget {
    // Maps the space the system's object lives in (y up: world units, or interface canvas
    // units) onto the renderer canvas (y down).
    Affine2 toCanvas;
    // Output pixels per renderer canvas unit, for sharp pictures.
    float pixelsPerCanvasUnit = 1.f;
    // Layer, order and clip of every quad; its tint multiplies every particle's colour.
    Quad base;
};

// The affine map taking (0, 0), (1, 0) and (0, 1) to the given points.
Affine2 AffineThrough(Vec2 origin, Vec2 xEnd, Vec2 yEnd);
// Picture pixels for `pixels` on screen: at least 2, rounded up to the next size step.
int ParticlePixelStep(float pixels);

// Queues one quad per visible particle; returns how many.
int DrawParticles(Renderer& renderer, DrawingCache& cache, const ParticleSystem& system, const ParticleTarget& target);

}  // namespace engine
