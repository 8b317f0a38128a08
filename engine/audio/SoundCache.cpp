/*
 * Keeps rendered samples in files made of a fixed header followed by the raw floats in the
 * machine's own byte order. Write fills a temporary file and renames it into place; Read accepts a
 * file only when header, length and checksum all agree. Any failure in Read gives nullopt, so the
 * caller has one case to handle: render again.
 */
#include "engine/audio/SoundCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr char kMagic[8] = {'P', 'O', 'F', 'O', 'P', 'C', 'M', '1'};

struct Header {
    char magic[8];
    uint64_t key;
    uint32_t channels;
    uint32_t sampleRate;
    uint64_t count;     // samples, all channels
    uint64_t checksum;  // of the sample bytes
};
// The header goes to disk as raw memory. 8 + 8 + 4 + 4 + 8 + 8 = 40 shows that there is no padding
// between the fields.
static_assert(sizeof(Header) == 40);

uint64_t Checksum(const float* p, size_t count) {
    // FNV-1a over 64-bit words (plus the tail) keeps the check fast on megabytes of music.
    uint64_t h = 1469598103934665603ull;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    const size_t bytes = count * sizeof(float);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t w;
        std::memcpy(&w, b + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    // Three floats are 12 bytes: one 8-byte word above, then four single bytes here.
    for (; i < bytes; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// The name becomes part of a path, so separators that would lead out of the folder are refused, as
// are "." and "..". A NUL would cut the path short in fopen.
bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

std::string SoundCache::PathOf(std::string_view name) const { return dir_ + "/" + std::string(name) + ".pcm"; }

std::optional<std::vector<float>> SoundCache::Read(std::string_view name, uint64_t key, int channels,
                                                   int sampleRate) const {
    if (!Enabled() || !SafeName(name)) return std::nullopt;
    std::FILE* f = std::fopen(PathOf(name).c_str(), "rb");
    if (!f) return std::nullopt;
    std::optional<std::vector<float>> out;
    Header h{};
    // These checks come before the allocation, so a damaged count cannot ask for more than 2^30
    // samples. channels must not be 0, as it is a divisor here.
    if (std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.key == key &&
        h.channels == static_cast<uint32_t>(channels) && h.sampleRate == static_cast<uint32_t>(sampleRate) &&
        h.count % static_cast<uint64_t>(channels) == 0 && h.count <= (uint64_t{1} << 30)) {
        std::vector<float> samples(static_cast<size_t>(h.count));
        // Exactly count samples and nothing after them.
        if (std::fread(samples.data(), sizeof(float), samples.size(), f) == samples.size() &&
            std::fgetc(f) == EOF && Checksum(samples.data(), samples.size()) == h.checksum)
            out = std::move(samples);
    }
    std::fclose(f);
    return out;
}

bool SoundCache::Write(std::string_view name, uint64_t key, int channels, int sampleRate,
                       const std::vector<float>& samples) const {
    if (!Enabled() || !SafeName(name)) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    static std::atomic<unsigned> counter{0};
    const std::string path = PathOf(name);
    // Process id and counter keep simultaneous writers of one sound in separate files. The
    // temporary file shares the target's folder because a rename cannot cross file systems.
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.channels = static_cast<uint32_t>(channels);
    h.sampleRate = static_cast<uint32_t>(sampleRate);
    h.count = samples.size();
    h.checksum = Checksum(samples.data(), samples.size());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(&h, sizeof h, 1, f) == 1 &&
              std::fwrite(samples.data(), sizeof(float), samples.size(), f) == samples.size();
    // fclose flushes buffered data and can fail on a full disk, so its result counts too. It
    // stands first in the expression so that the file is closed even after a failed write.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        Log::Warning("Audio: could not write the sound cache file " + path);
    }
    return ok;
}

}  // namespace engine::audio
