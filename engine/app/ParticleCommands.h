#pragma once
namespace engine {
// Console: `particles PATH` prints the particle system at the object path (inactive objects
// too) as `rate=… alive=… emitted=… playing=0|1`.
void RegisterParticleCommands();
}  // namespace engine
