#pragma once
// Angry Pofo's scene data from content/minigames/angry.json: the sling's tuning and the
// hand-made levels (blocks and targets, relative to the level point). Problems are reported
// as "file: key: what"; a bad level is left out, and with none left the built-in one plays.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct AngryBlock {
    float x = 0, y = 0, w = 1, h = 1, angle = 0;
    std::string kind = "wood";  // wood, stone or glass
    float health = 150;
};

struct AngryTarget {
    float x = 0, y = 0;
};

struct AngryLevel {
    std::string name;
    std::vector<AngryBlock> blocks;
    std::vector<AngryTarget> targets;
};

struct AngryContent {
    float launchForce = 14.f;
    float speedMultiplier = 1.5f;
    float aimRadius = 1.f;
    int maxPofoCount = 3;
    float explosionRadius = 5.f;
    float explosionForce = 30.f;
    float targetHealth = 40.f;
    std::vector<AngryLevel> levels;

    static AngryLevel BuiltIn();
    static AngryContent Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    static AngryContent Load(const std::filesystem::path& relative);
};

}  // namespace pofo
