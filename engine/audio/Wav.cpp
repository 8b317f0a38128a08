/*
 * Converts between float clips and RIFF/WAVE bytes, holding the whole file in memory. WriteWav
 * builds a 44-byte header and 16-bit samples, then writes them in one call. ReadWav walks the
 * chunks, notes the format and data it meets, checks them once the walk is over and scales the
 * samples to float. Multi-byte values are assembled byte by byte, so the host's byte order does
 * not matter.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine::audio {
namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The constant false lets WriteWav return the call directly; ReadWav ignores it and returns
// nullptr itself.
bool Fail(std::string* error, const std::string& path, const std::string& what) {
    if (error) *error = path + ": " + what;
    return false;
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip, std::string* error) {
    const auto& samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.Channels());
    const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so the 44 header bytes count as 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, followed by bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first because a sample of 1.5 would scale past the int16_t range. Full
        // scale is 32767 both ways, so -1 is stored as -32767.
        const float c = std::clamp(s, -1.f, 1.f);
        const auto v = static_cast<int16_t>(std::lround(c * 32767.f));
        Put16(out, static_cast<uint16_t>(v));
    }

    std::ofstream file(path, std::ios::binary);
    if (!file) return Fail(error, path, "cannot open for writing");
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) return Fail(error, path, "write failed");
    return true;
}

ClipPtr ReadWav(const std::string& path, std::string name, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail(error, path, "cannot open");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length test must come first: it keeps both comparisons inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(error, path, "not a RIFF/WAVE file");
        return nullptr;
    }

    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t size = Get32(chunk + 4);
        const size_t body = pos + 8;
        if (body + size > bytes.size()) {
            // A truncated data chunk still holds usable samples.
            if (std::memcmp(chunk, "data", 4) == 0) {
                data = bytes.data() + body;
                dataSize = bytes.size() - body;
            }
            break;
        }
        // The 16 bytes cover every field read below, up to bits at body offset 14. The extensible
        // form keeps its real format code at body offset 24, hence the second size test.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = Get16(chunk + 8);
            channels = Get16(chunk + 10);
            rate = Get32(chunk + 12);
            bits = Get16(chunk + 22);
            if (format == 0xFFFE && size >= 40) format = Get16(chunk + 32);  // extensible
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + body;
            dataSize = size;
        }
        // Chunks are padded to an even length that the size field does not count: a 5-byte body
        // advances by 6.
        pos = body + size + (size & 1);
    }

    // These still hold their initial zeros when no usable fmt chunk was met.
    if (channels == 0 || rate == 0) {
        Fail(error, path, "missing fmt chunk");
        return nullptr;
    }
    if (channels > 2) {
        Fail(error, path, "only mono and stereo are supported, file has " + std::to_string(channels) + " channels");
        return nullptr;
    }
    if (!data) {
        Fail(error, path, "missing data chunk");
        return nullptr;
    }
    const bool isFloat = format == 3 && bits == 32;
    const bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) {
        Fail(error, path, "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
        return nullptr;
    }

    const size_t bytesPerSample = bits / 8;
    // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, so 4 samples, and the
    // last 2 bytes are ignored. The format check above rules out a zero divisor.
    const size_t count = (dataSize / (bytesPerSample * channels)) * channels;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytesPerSample;
        float v = 0.f;
        if (isFloat) {
            uint32_t raw = Get32(p);
            std::memcpy(&v, &raw, 4);
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
            v = (static_cast<float>(p[0]) - 128.f) / 128.f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<int16_t>(Get16(p))) / 32768.f;
        } else if (bits == 24) {
            int32_t s = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, and taking away 16777216
            // gives -1.
            if (s & 0x800000) s -= 0x1000000;
            v = static_cast<float>(s) / 8388608.f;
        } else {
            v = static_cast<float>(static_cast<int32_t>(Get32(p))) / 2147483648.f;
        }
        samples[i] = v;
    }
    return MakeClip(std::move(name), channels, static_cast<int>(rate), std::move(samples));
}

}  // namespace engine::audio
