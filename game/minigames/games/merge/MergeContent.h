#pragma once
// Pofo Merge's own scene data from content/minigames/merge.json: the creature levels (smallest
// first) and the dropper's tuning. Problems are reported as "file: key: what" and the defaults
// kept for those keys.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct MergeLevel {
    std::string name;
    float radius = 0.3f;  // world units
};

struct MergeContent {
    std::vector<MergeLevel> levels;  // 8 to 10 levels
    float xLimit = 1.92f;            // half the width the dropper travels
    float dropCooldown = 0.5f;
    float dangerSeconds = 3.f;       // how long a creature may stay in the top zone

    static MergeContent Defaults();
    static MergeContent Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    static MergeContent Load(const std::filesystem::path& relative);
};

}  // namespace pofo
