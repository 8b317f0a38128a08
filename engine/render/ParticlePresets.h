#pragma once
// Ready-made looks that configure a ParticleSystem. `unit` is how many of the system's units
// make one metre-ish step of the look: 1 for a world object, about 100 for an interface
// object (canvas units). Each leaves the system's other settings (sorting, seed) alone; tune
// further after calling.
namespace engine {
class ParticleSystem;
}

namespace engine::particles {

// One celebratory burst of tumbling paper in party colours, falling with air drag.
void Confetti(ParticleSystem& ps, float unit);
// A short puff of dust kicked up sideways and upwards (footsteps, landings, hits).
void Dust(ParticleSystem& ps, float unit);
// A steady fall of water drops from a box one unit wide (the shower).
void Drops(ParticleSystem& ps, float unit);
// Twinkling stars around the object (rewards, magic, points).
void Sparkles(ParticleSystem& ps, float unit);
// "z" letters rising slowly from a sleeper.
void Snore(ParticleSystem& ps, float unit);

}  // namespace engine::particles
