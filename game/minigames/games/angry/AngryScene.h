#pragma once

namespace pofo {

inline constexpr int kAngryId = 15;
void RegisterAngryConsoleCommands();

struct AngryContent;
class AngryPofo;
// The meadow, the sling and the camera without the interface (benchmarks use it bare; the
// scene adds the stick and the screens).
AngryPofo& BuildAngryWorld(const AngryContent& content);

}  // namespace pofo
