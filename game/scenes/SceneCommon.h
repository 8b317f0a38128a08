#pragma once
// What every scene of the game wires the same way.
namespace pofo {
// The online features' notices go to the scene's pop-up manager, rewarded-ad requests to the
// ad service, and the desktop ad card gets its look.
void ConnectPopUps();
}  // namespace pofo
