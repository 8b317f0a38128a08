#pragma once
namespace pofo {
// The interface shell's process-wide state starts clean with each launch (a restart in the
// same process is a new launch): the loading screen shows again, the level badge's last
// level is forgotten and the drag handles are switched on. A launch is recognised by the
// missing volume controller, which lives across scene loads for as long as a launch does.
// Call it before building the first scene's interface.
void StartInterfaceLaunchIfNew();
}  // namespace pofo
