#pragma once
namespace pofo {
// Debug-console commands on currencies, level, needs, the save wipe and scenes.
void RegisterCoreConsoleCommands();
}  // namespace pofo
