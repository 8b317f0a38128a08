/*
 * Keeps drawn pictures on disk, one file per key, so they can be read back instead of drawn again.
 * KeyOf combines a fingerprint of the drawing with one of the rasterizer's own output; Write
 * stores the pixels behind a header in a file named after the key, and Read returns them only if
 * header, length and checksum all agree. Trim deletes the oldest files once the total passes a
 * limit.
 */
#include "engine/render/PictureCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Hash64.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'P', 'O', 'F', 'O', 'P', 'I', 'C', '1'};

// Written and read as raw bytes, so this layout is the file format: 8 + 8 + 4 + 4 + 8 = 32 bytes
// without padding.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::int32_t width;
    std::int32_t height;
    std::uint64_t checksum;  // of the pixel bytes
};
static_assert(sizeof(Header) == 32);

std::uint64_t Checksum(const Image& image) {
    Hash64 h;
    h.Bytes(image.Data(), image.ByteSize());
    return h.Get();
}

// What the rasterizer makes of a small scene that uses every kind of command: a change to
// the rasterizer, paints or filters changes it, and with it every key.
std::uint64_t RasterizerFingerprint() {
    // Editing this scene so that its pixels change also changes every key, and files stored
    // earlier are no longer found.
    Canvas c(40, 40);
    c.Shadow(Path::RoundedRect({6.f, 6.f, 26.f, 20.f}, 5.f), {0.f, 0.f, 0.f, 0.5f}, 2.5f, {1.f, 2.f});
    c.Fill(Path::Star({20.f, 18.f}, 14.f, 6.f, 5, 10.f, 0.3f),
           Paint::Linear({0.f, 0.f}, {40.f, 40.f}, {{0.f, {1.f, 0.3f, 0.2f, 1.f}}, {1.f, {0.1f, 0.4f, 0.9f, 0.8f}}}));
    c.PushClip(Path::Circle({22.f, 22.f}, 12.f));
    c.Stroke(Path().MoveTo({2.f, 30.f}).CubicTo({10.f, 5.f}, {30.f, 45.f}, {38.f, 8.f}), 3.f,
             Paint::Radial({20.f, 20.f}, 18.f, {1.f, 1.f, 0.6f, 1.f}, {0.2f, 0.8f, 0.3f, 0.6f}), LineCap::Butt);
    c.PopClip();
    c.PushLayer();
    c.Fill(Path::Ellipse({14.f, 28.f}, {9.f, 5.f}), Color{0.5f, 0.2f, 0.7f, 0.9f}, FillRule::EvenOdd);
    c.PopLayer(0.7f, [](const Color& px, Vec2 p) { return Color{px.g, px.b, px.r, px.a * (p.x < 20.f ? 1.f : 0.5f)}; });
    Image out = c.ToImage();
    return Checksum(out);
}

bool SameSize(const Header& h, Vec2i size) { return h.width == size.x && h.height == size.y; }

}  // namespace

std::string PictureCache::PathOf(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pic", static_cast<unsigned long long>(key));
    return dir_ + "/" + name;
}

std::optional<std::uint64_t> PictureCache::KeyOf(const Drawing& drawing, const Material& material, Vec2i pixels) {
    // Drawn once per process, on the first call; later calls reuse the value.
    static const std::uint64_t rasterizer = RasterizerFingerprint();
    std::optional<std::uint64_t> commands = DrawingFingerprint(drawing, material, pixels);
    if (!commands) return std::nullopt;
    Hash64 h;
    h.Value(*commands);
    h.Value(rasterizer);
    return h.Get();
}

std::optional<Image> PictureCache::Read(std::uint64_t key, Vec2i size) const {
    // Sizes below 1 are looked up as 1, so {0, 20} matches a picture of 1 by 20. Oversized
    // requests are turned down before a pixel buffer is made.
    size = {std::max(size.x, 1), std::max(size.y, 1)};
    if (!Enabled() || size.x > 16384 || size.y > 16384) return std::nullopt;
    std::FILE* f = std::fopen(PathOf(key).c_str(), "rb");
    if (!f) return std::nullopt;
    std::optional<Image> out;
    Header h{};
    if (std::fread(&h, sizeof h, 1, f) == 1 && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.key == key &&
        SameSize(h, size)) {
        Image image(size.x, size.y);
        // Exactly the pixels and nothing after them.
        if (std::fread(image.Data(), 1, image.ByteSize(), f) == image.ByteSize() && std::fgetc(f) == EOF &&
            Checksum(image) == h.checksum)
            out = std::move(image);
    }
    std::fclose(f);
    return out;
}

bool PictureCache::Write(std::uint64_t key, const Image& image) const {
    if (!Enabled() || image.Empty()) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    static std::atomic<unsigned> counter{0};
    const std::string path = PathOf(key);
    // Process id and counter give each write its own temporary file, even when two write the same
    // key. The name no longer ends in .pic, so Trim passes over it.
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.width = image.Width();
    h.height = image.Height();
    h.checksum = Checksum(image);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(&h, sizeof h, 1, f) == 1 && std::fwrite(image.Data(), 1, image.ByteSize(), f) == image.ByteSize();
    // Buffered bytes may reach the file only on closing, so a failed close counts as a failed
    // write. The close stands first in the condition so that it also runs after an earlier
    // failure.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (ok) {
        // The finished file replaces any older one in a single step, so a reader never opens a
        // half-written picture under the final name.
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        Log::Warning("Render: could not write the picture cache file " + path);
    }
    return ok;
}

void PictureCache::Trim(std::uintmax_t maxBytes) const {
    if (!Enabled()) return;
    struct File {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t bytes;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    // A missing directory sets the error code and ends the loop at once, leaving nothing to trim.
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".pic") continue;
        std::error_code e;
        File file{it->path(), it->last_write_time(e), it->file_size(e)};
        if (e) continue;
        total += file.bytes;
        files.push_back(std::move(file));
    }
    if (total <= maxBytes) return;
    // Oldest by write time; Read does not renew it. With a limit of 100 and files of 60, 30 and 40
    // from old to new, removing the first leaves 70 and the loop stops.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& file : files) {
        if (total <= maxBytes) break;
        // Only a real removal lowers the total, so after a failed one the loop goes on to newer
        // files.
        if (fs::remove(file.path, ec)) total -= file.bytes;
    }
}

}  // namespace engine
