#pragma once
namespace pofo {
// Puts the event's scene in the build list (with the shell services every scene has) and
// registers its console commands and bots.
void RegisterEventScene();
}  // namespace pofo
