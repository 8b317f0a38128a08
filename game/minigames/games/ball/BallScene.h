#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kBallId = 1;
// Builds Pofo Ball into the active scene (registered at its id; tests call it directly).
void BuildBallScene(engine::Scene& scene);
// The `ball` console command.
void RegisterBallConsoleCommands();
}  // namespace pofo
