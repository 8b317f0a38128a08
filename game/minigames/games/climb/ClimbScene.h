#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kClimbId = 4;
// Builds Pofo Climb into the active scene (registered at its id; tests call it directly).
void BuildClimbScene(engine::Scene& scene);
// The `climb` console command.
void RegisterClimbConsoleCommands();
}  // namespace pofo
