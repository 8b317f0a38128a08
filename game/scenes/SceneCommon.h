#pragma once
// What every scene of the game wires the same way.
namespace pofo {

struct HudPlugins;

// The online features' notices go to the scene's pop-up manager, rewarded-ad requests to the
// ad service, the tired offer's potion to Pofo's needs, and the desktop ad card gets its look.
void ConnectPopUps();
// The online pieces of the house's HUD, joined to this scene's news check and code logic
// (added before, by AddOnlineServices): the news button, window and the code panel.
HudPlugins OnlineHudPlugins();

}  // namespace pofo
