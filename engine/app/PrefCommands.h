#pragma once
namespace engine {
// Console commands on the saved-state store: pref get|has|set-int|set-float|set-string|delete|save.
void RegisterPrefCommands();
}  // namespace engine
