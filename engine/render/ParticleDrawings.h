#pragma once
// Stock particle pictures, drawn white or light grey so that a particle's colour tints them.
// Each is made once and shared; pass them to ParticleSystem::drawing or ::drawings.
#include <memory>
#include <vector>

#include "engine/render/Drawing.h"

namespace engine::particles {

using DrawingPtr = std::shared_ptr<const Drawing>;

DrawingPtr SoftDot();        // round, soft-edged: the default
DrawingPtr Puff();           // a fluffy cloud of dust or smoke
DrawingPtr Sparkle();        // a four-point star with a glow
DrawingPtr Drop();           // a water drop, point up
DrawingPtr LetterZ();        // the "z" of a sleeper
// Confetti: a strip, a square and a disc, lightly shaded so they read as paper.
std::vector<DrawingPtr> ConfettiPieces();

}  // namespace engine::particles
