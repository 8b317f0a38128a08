#pragma once
namespace engine { class Scene; }
namespace pofo {
// The house: Pofo's home and the needs bars.
void BuildHouseScene(engine::Scene& scene);
}  // namespace pofo
