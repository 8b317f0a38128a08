#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kHelixId = 9;
// Builds Helix Pofo into the active scene (registered at its id; tests call it directly).
void BuildHelixScene(engine::Scene& scene);
// The `helix` console command.
void RegisterHelixConsoleCommands();
}  // namespace pofo
