#pragma once
// Adds the online services to the scene being built, in start-up order: the connectivity
// probe, analytics, the remote configuration (which looks up the country and then reports
// the launch), the ad service when one is set (the ads' own, game/ads/AdServices.h) and the
// redeem codes. They are kept across scene loads; calling this again in a later build adds
// copies that remove themselves. It also adds this scene's version and news checks, the
// debug-console switch and the code panel, drawn by the installed OnlineViews.
#include <functional>

namespace pofo {

// Once per launch, before the first scene: the online services' process-wide state starts
// clean (a restart in the same process is a new launch, with no ad service set) and their
// console commands join.
void StartOnlineLaunch();
// What adds the ad service in its place; the ads set it after StartOnlineLaunch.
void SetAdServices(std::function<void()> add);
void AddOnlineServices();

}  // namespace pofo
