#pragma once
// A game's own tuning keys in its content file, next to the framework's: each a number in a
// range. A key that is missing keeps the code's default; one that is not a number in its
// range is an error that names the file and the key, and the default stands.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct TuningKey {
    const char* key;
    float* value;
    float min;
    float max;
};

// Errors go to `errors` as "file: key: what".
void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys, std::vector<std::string>& errors);
// The same, errors logged.
void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys);

}  // namespace pofo
