#pragma once
// Rasterized drawings kept on disk between runs, one file per picture (<dir>/<key>.pic)
// named by a hash of the drawing's commands at that size (DrawingFingerprint) and of the
// rasterizer itself, so a changed drawing or rasterizer finds no file and draws again. A file
// whose header or checksum does not match is ignored, and the next write replaces it. Writes
// go through a temporary file and a rename, so a reader never sees half a file.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Drawing.h"
#include "engine/render/Image.h"

namespace engine {

class PictureCache {
public:
    // An empty folder turns the cache off. The folder is made on the first write.
    explicit PictureCache(std::string dir = {}) : dir_(std::move(dir)) {}

    bool Enabled() const { return !dir_.empty(); }
    const std::string& Dir() const { return dir_; }
    std::string PathOf(std::uint64_t key) const;

    // The file's key for this drawing, inputs and size; nullopt when it cannot be cached
    // (the routine reads pixels back).
    static std::optional<std::uint64_t> KeyOf(const Drawing& drawing, const Material& material, Vec2i pixels);

    // The picture stored under key when the file is intact and of exactly this size.
    std::optional<Image> Read(std::uint64_t key, Vec2i size) const;
    // False (and a warning) when the file could not be written.
    bool Write(std::uint64_t key, const Image& image) const;
    // Removes the oldest files while the folder holds more than maxBytes.
    void Trim(std::uintmax_t maxBytes) const;

private:
    std::string dir_;
};

}  // namespace engine
