#pragma once
namespace pofo {
// The interface shell's process-wide state starts clean with each launch (a restart in the
// same process is a new launch): the loading screen shows again, the level badge's last
// level is forgotten and the drag handles are switched on; the interface's console commands
// join. Once per launch, before the first scene.
void StartInterfaceLaunch();
}  // namespace pofo
