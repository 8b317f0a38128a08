#pragma once
// Rendered sounds kept on disk between runs, one file per sound (<dir>/<name>.pcm) holding the
// key of what it was rendered from (SoundKey.h), the format and a checksum of the samples. A
// file whose key, format or checksum does not match is ignored, and the next write replaces
// it. Writes go through a temporary file and a rename, so a reader never sees half a file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class SoundCache {
public:
    // An empty folder turns the cache off. The folder is made on the first write.
    explicit SoundCache(std::string dir = {}) : dir_(std::move(dir)) {}

    bool Enabled() const { return !dir_.empty(); }
    std::string PathOf(std::string_view name) const;

    // The samples stored for name when the file matches key, channels and rate exactly.
    std::optional<std::vector<float>> Read(std::string_view name, uint64_t key, int channels, int sampleRate) const;
    // False (and a warning) when the file could not be written; the sound still plays.
    bool Write(std::string_view name, uint64_t key, int channels, int sampleRate, const std::vector<float>& samples) const;

private:
    std::string dir_;
};

}  // namespace engine::audio
