#pragma once
// Console commands of the companions: companions, companion, lootbox, crate draw|buy.
namespace pofo {
void RegisterCompanionConsoleCommands();
}
