#pragma once
namespace engine {
// Script commands that act like a player on the interface: tap, drag, type, key, screenshot.
void RegisterUiScriptCommands();
}  // namespace engine
