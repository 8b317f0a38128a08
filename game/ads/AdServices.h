#pragma once
// The ad service among the online services it leans on (the configuration, the connectivity
// probe, analytics). Once per launch the boot calls StartAdsLaunch after StartOnlineLaunch,
// then InstallAdServices, so that every AddOnlineServices adds the ad service in its place:
// the ad manager with its hidden loading panel (kept across scene loads) and the house-ad
// clean-up.
namespace pofo {

// The ad SDK's process-wide state starts clean with the desktop settings of the online
// configuration, and the ads' console commands join.
void StartAdsLaunch();
// `drawnPanel`: the loading panel gets its drawn look (LoadingAdPanel.h); otherwise a plain
// label and a hidden cancel button, all the logic and its headless tests need.
void InstallAdServices(bool drawnPanel);

}  // namespace pofo
