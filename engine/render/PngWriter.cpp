#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace engine {
namespace {

void PutU32(std::string& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

void PutChunk(std::string& out, const char* type, const char* data, size_t size) {
    PutU32(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.append(type, 4);
    out.append(data, size);
    const auto* p = reinterpret_cast<const Bytef*>(out.data() + start);
    PutU32(out, static_cast<uint32_t>(crc32(0, p, static_cast<uInt>(size + 4))));
}

// Rows [y0, y1) as PNG scanlines with the Sub filter (each byte minus the one a pixel to its
// left), which turns flat and gently shaded areas into runs of zeros for the compressor.
std::vector<unsigned char> Scanlines(const Image& image, int y0, int y1) {
    const size_t stride = static_cast<size_t>(image.Width()) * 4;
    std::vector<unsigned char> raw((stride + 1) * static_cast<size_t>(y1 - y0));
    unsigned char* out = raw.data();
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image.Row(y));
        *out++ = 1;
        std::memcpy(out, row, 4);
        for (size_t i = 4; i < stride; ++i) out[i] = static_cast<unsigned char>(row[i] - row[i - 4]);
        out += stride;
    }
    return raw;
}

struct Strip {
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = false;
};

// One strip as raw deflate data: every strip but the last ends on a byte boundary with a
// sync flush, so the strips concatenate into one stream.
void DeflateStrip(const Image& image, int y0, int y1, bool last, int level, Strip& s) {
    std::vector<unsigned char> raw = Scanlines(image, y0, y1);
    s.rawSize = raw.size();
    s.adler = adler32(1, raw.data(), static_cast<uInt>(raw.size()));
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    s.deflated.resize(deflateBound(&z, static_cast<uLong>(raw.size())) + 16);
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = s.deflated.data();
    z.avail_out = static_cast<uInt>(s.deflated.size());
    const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    s.ok = last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0);
    s.deflated.resize(s.deflated.size() - z.avail_out);
    deflateEnd(&z);
}

}  // namespace

std::string EncodePng(const Image& image, int level) {
    const int w = image.Width(), h = image.Height();
    // Strips of at least 256 rows, on at most four threads: a 1080 x 1920 screenshot is
    // about 8 MB of scanlines.
    const int strips = std::clamp(h / 256, 1, 4);
    std::vector<Strip> parts(static_cast<size_t>(strips));
    std::vector<std::thread> threads;
    for (int i = 0; i < strips; ++i) {
        const int y0 = h * i / strips, y1 = h * (i + 1) / strips;
        auto job = [&, i, y0, y1] { DeflateStrip(image, y0, y1, i == strips - 1, level, parts[size_t(i)]); };
        if (i + 1 < strips) threads.emplace_back(job);
        else job();
    }
    for (auto& t : threads) t.join();

    std::string idat;
    idat.push_back(0x78);  // zlib header: deflate, 32 KiB window, fastest, no dictionary
    idat.push_back(0x01);
    uLong adler = 1;
    for (const Strip& s : parts) {
        if (!s.ok) return {};
        idat.append(reinterpret_cast<const char*>(s.deflated.data()), s.deflated.size());
        adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.rawSize));
    }
    PutU32(idat, static_cast<uint32_t>(adler));

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    PutU32(ihdr, static_cast<uint32_t>(w));
    PutU32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", ihdr.data(), ihdr.size());
    PutChunk(png, "IDAT", idat.data(), idat.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace engine
