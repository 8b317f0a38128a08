#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kFlappyId = 3;
// Builds Flappy Pofo into the active scene (registered at its id; tests call it directly).
void BuildFlappyScene(engine::Scene& scene);
// The `flappy` console command.
void RegisterFlappyConsoleCommands();
}  // namespace pofo
