#pragma once
// Pofo Futbol's scene and console, registered at its id.
namespace engine {
class Scene;
}

namespace pofo {

void BuildFutbolScene(engine::Scene& scene);
void RegisterFutbolConsole();

}  // namespace pofo
