#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kCyberId = 5;
// Builds Cyber Pofo into the active scene (registered at its id; tests call it directly).
void BuildCyberScene(engine::Scene& scene);
// The `cyber` console command.
void RegisterCyberConsoleCommands();
}  // namespace pofo
