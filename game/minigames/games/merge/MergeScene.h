#pragma once

namespace pofo {

inline constexpr int kMergeId = 13;
void RegisterMergeConsoleCommands();

class PlayerSuika;
struct MergeContent;
// The jar, its danger zone, the camera and the dropper, without the interface (the scene
// adds the screens; benchmarks use it bare).
PlayerSuika& BuildMergeWorld(const MergeContent& content);

}  // namespace pofo
