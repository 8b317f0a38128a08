#pragma once
// A game's own numbers from its content file (next to the keys MinigameSettings reads), each
// checked against its range: a missing key keeps its default, a bad one is reported as
// "file: key: what" and keeps its default too.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct TuningKey {
    std::string name;
    float* value = nullptr;
    float min = 0, max = 0;  // inclusive
    bool whole = false;      // must be a whole number
};

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys, std::vector<std::string>& errors);
// The same, errors logged.
void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys);

}  // namespace pofo
