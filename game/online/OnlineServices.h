#pragma once
// Adds the online services and the ad service to the scene being built, in start-up order:
// the connectivity probe, analytics, the remote configuration (which looks up the country
// and then reports the launch), the ad service and the redeem codes. They are kept across
// scene loads; calling this again in a later build adds copies that remove themselves. It
// also adds this scene's version and news checks, the debug-console switch, the house-ad
// clean-up and the code panel, drawn by the installed OnlineViews.
namespace pofo {

// Once per launch, before the first scene: the online services' process-wide state starts
// clean (a restart in the same process is a new launch) and their console commands join.
void StartOnlineLaunch();
void AddOnlineServices();

}  // namespace pofo
