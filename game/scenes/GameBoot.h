#pragma once
namespace engine { class App; }
namespace pofo {
// Registers the build list, the console commands and the services, then opens scene 0.
void BootGame(engine::App& app);
}  // namespace pofo
