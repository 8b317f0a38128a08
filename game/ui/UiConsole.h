#pragma once
namespace pofo {
// Debug-console commands on the interface: `text PATH`, `toggle PATH` (a switch: on|off),
// `tree [all]`, `popup [tired|coins|tickets|internet]`, `loading`, `volume`, `sound NAME`.
void RegisterUiConsoleCommands();
}  // namespace pofo
