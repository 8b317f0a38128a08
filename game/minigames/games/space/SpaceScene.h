#pragma once
namespace engine {
class Scene;
}
namespace pofo {
inline constexpr int kSpaceId = 2;
// Builds Pofo Space into the active scene (registered at its id; tests call it directly).
void BuildSpaceScene(engine::Scene& scene);
// The `space` console command.
void RegisterSpaceConsoleCommands();
}  // namespace pofo
