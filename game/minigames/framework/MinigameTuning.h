#pragma once
// A game's own tuning keys, read from its content/minigames/<game>.json next to the shared
// ones: each key has a range; a missing key keeps the field's default, a bad one is reported
// as "file: key: what" and keeps it too.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct TuningKey {
    const char* key;
    float* number = nullptr;  // one of these two
    int* whole = nullptr;
    double min = 0, max = 0;
};

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys,
                std::vector<std::string>& errors);
// The same, errors logged.
void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys);

}  // namespace pofo
