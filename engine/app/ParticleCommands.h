#pragma once
namespace engine {
// Console: `particles PATH` prints the particle system at the object path (inactive objects
// too) as `rate=… alive=… emitted=… playing=0|1`; with play, stop (particles live on),
// pause, clear or emit N it does that first.
void RegisterParticleCommands();
}  // namespace engine
