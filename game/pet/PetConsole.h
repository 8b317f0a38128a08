#pragma once
namespace pofo {
// Debug-console commands on the needs: `needs` and `need NAME VALUE`.
void RegisterPetConsoleCommands();
}  // namespace pofo
