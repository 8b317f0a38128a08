#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kFoodId = 7;
// Builds Pofo Food into the active scene (registered at its id; tests call it directly).
void BuildFoodScene(engine::Scene& scene);
// The `food` console command.
void RegisterFoodConsoleCommands();
}  // namespace pofo
