#pragma once
// Adds the online services and the ad service to the scene being built, in start-up order:
// the connectivity probe, analytics, the remote configuration (which looks up the country
// and then reports the launch), the ad service and the redeem codes. They are kept across
// scene loads; calling this again in a later build adds copies that remove themselves. It
// also adds this scene's version and news checks, the debug-console switch, the house-ad
// clean-up and the code panel, drawn by the installed OnlineViews, and registers the
// console commands.
namespace pofo {

void AddOnlineServices();

}  // namespace pofo
