#pragma once
namespace pofo {
// Debug-console commands on currencies, level, the save wipe and scenes.
void RegisterCoreConsoleCommands();
}  // namespace pofo
