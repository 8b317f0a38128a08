/*
 * Converts a voice between its header and model bytes in memory and one checksummed byte string.
 * SerializeVoiceFile writes the parts in file order and appends a digest of what it has written;
 * it does not run CheckHeader, so it accepts headers that ParseVoiceFile refuses. ParseVoiceFile
 * checks the size cap and magic, then the declared lengths, the digest, the JSON and the header's
 * values, each step relying on the ones before. The model is copied out last, and a failure
 * returns an error with no partial VoiceFile.
 */
#include "engine/infer/VoiceFile.h"

#include <openssl/sha.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine::infer {
namespace {

constexpr char kVoiceMagic[4] = {'Q', 'U', 'V', 'O'};
constexpr std::size_t kDigestBytes = SHA256_DIGEST_LENGTH;

// Shifting takes the lowest byte first whatever the host's byte order: 300 in 4 bytes becomes 44,
// 1, 0, 0.
void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetLe(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    // Widened before the shift: a bare uint8_t promotes to int, where the shifts of 32 and more
    // that an 8-byte length needs are undefined.
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t{p[i]} << (8 * i);
    return v;
}

// Exactly one UTF-8 encoded code point.
bool IsOneCharacter(const std::string& s) {
    if (s.empty()) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length: 0x41 means 1, 0xC3 means 2, 0xE2 means 3, 0xF0 means 4, and
    // a continuation byte such as 0x80 matches no pattern and gives 0. "ab" fails below because
    // its lead byte asks for 1 byte and the string has 2.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || s.size() != n) return false;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return false;
    return true;
}

Status CheckHeader(const VoiceHeader& h, const VoiceFileLimits& limits) {
    if (h.sampleRate < 8000 || h.sampleRate > 96000) return Status::Error("sample rate out of range");
    if (h.phonemeCount < 3 || h.phonemeCount > limits.maxPhonemes) return Status::Error("phoneme count out of range");
    // Equal sizes, with the range and repeat tests below, leave each id from 0 to phonemeCount - 1
    // with exactly one symbol. For a count of 3, ids 0, 1, 1 fail as repeated and ids 0, 1, 3 fail
    // on range.
    if (static_cast<std::int64_t>(h.phonemeMap.size()) != h.phonemeCount)
        return Status::Error("the phoneme map must name every id once");
    std::vector<bool> seen(static_cast<std::size_t>(h.phonemeCount), false);
    for (const auto& [symbol, id] : h.phonemeMap) {
        if (!IsOneCharacter(symbol)) return Status::Error("phoneme symbol is not one character");
        if (id < 0 || id >= h.phonemeCount || seen[static_cast<std::size_t>(id)])
            return Status::Error("phoneme id out of range or repeated: " + symbol);
        seen[static_cast<std::size_t>(id)] = true;
    }
    for (std::int64_t id : {h.padId, h.beginId, h.endId})
        if (id < 0 || id >= h.phonemeCount) return Status::Error("pad, begin or end id out of range");
    // NaN needs the isfinite test, since it would slip through both comparisons.
    for (float v : {h.noiseScale, h.lengthScale, h.noiseWidth})
        if (!std::isfinite(v) || v < 0.f || v > 10.f) return Status::Error("inference setting out of range");
    // The loop above lets 0 through, which is accepted for the two noise settings but not for the
    // length.
    if (h.lengthScale <= 0.f) return Status::Error("length scale must be positive");
    return Status::Ok();
}

}  // namespace

std::vector<std::uint8_t> SerializeVoiceFile(const VoiceHeader& h, std::span<const std::uint8_t> model) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [symbol, id] : h.phonemeMap) map[symbol] = id;
    const std::string json = nlohmann::json{{"name", h.name},
                                            {"sample_rate", h.sampleRate},
                                            {"phoneme_count", h.phonemeCount},
                                            {"phoneme_id_map", map},
                                            {"pad_id", h.padId},
                                            {"begin_id", h.beginId},
                                            {"end_id", h.endId},
                                            {"inference", {{"noise_scale", h.noiseScale},
                                                           {"length_scale", h.lengthScale},
                                                           {"noise_w", h.noiseWidth}}}}
                                 .dump();
    std::vector<std::uint8_t> out(kVoiceMagic, kVoiceMagic + 4);
    PutLe(out, kVoiceFormatVersion, 4);
    PutLe(out, json.size(), 4);
    out.insert(out.end(), json.begin(), json.end());
    PutLe(out, model.size(), 8);
    out.insert(out.end(), model.begin(), model.end());
    std::uint8_t digest[kDigestBytes];
    // Hashes magic, version, both lengths, header and model, so it must run before the digest
    // itself is appended.
    SHA256(out.data(), out.size(), digest);
    out.insert(out.end(), digest, digest + kDigestBytes);
    return out;
}

Result<VoiceFile> ParseVoiceFile(std::span<const std::uint8_t> bytes, const VoiceFileLimits& limits) {
    if (bytes.size() > limits.maxFileBytes) return Status::Error("voice file too large");
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kVoiceMagic, 4) != 0) {
        // This branch also takes empty input, hence the test before reading bytes[0].
        bool looksLikeText = !bytes.empty() && (bytes[0] == '<' || bytes[0] == '{');
        return Status::Error(looksLikeText ? "not a voice file (a text or HTML page)" : "not a voice file");
    }
    // Magic, version and header length take 12 bytes, the model length 8 and the digest 32, so no
    // file is shorter than 52 bytes and the fixed-offset reads below stay in bounds.
    if (bytes.size() < 12 + 8 + kDigestBytes) return Status::Error("voice file truncated");
    const std::uint64_t version = GetLe(bytes.data() + 4, 4);
    if (version != kVoiceFormatVersion) return Status::Error("unsupported voice file version " + std::to_string(version));
    const std::uint64_t headerBytes = GetLe(bytes.data() + 8, 4);
    // headerBytes was read from 4 bytes, so this 64-bit sum cannot wrap. Passing the test also
    // keeps the subtraction for modelBytes from going below zero.
    if (headerBytes > limits.maxHeaderBytes || 12 + headerBytes + 8 + kDigestBytes > bytes.size())
        return Status::Error("voice file truncated");
    const std::size_t modelAt = 12 + headerBytes + 8;
    const std::uint64_t modelBytes = GetLe(bytes.data() + 12 + headerBytes, 8);
    // Must match exactly: a 1000-byte file with a 100-byte header has modelAt 120 and must declare
    // 848. Adding modelBytes to an offset instead could wrap on a huge declared value.
    if (modelBytes != bytes.size() - modelAt - kDigestBytes) return Status::Error("voice file truncated or padded");

    std::uint8_t digest[kDigestBytes];
    SHA256(bytes.data(), bytes.size() - kDigestBytes, digest);
    if (std::memcmp(digest, bytes.data() + bytes.size() - kDigestBytes, kDigestBytes) != 0)
        return Status::Error("voice file checksum mismatch");

    VoiceFile file;
    VoiceHeader& h = file.header;
    // A syntax error, a missing key or a value of the wrong type makes the JSON library throw; the
    // catch turns that into a Status, so callers see one kind of failure.
    try {
        const auto json = nlohmann::json::parse(bytes.begin() + 12, bytes.begin() + 12 + static_cast<std::ptrdiff_t>(headerBytes));
        h.name = json.at("name").get<std::string>();
        h.sampleRate = json.at("sample_rate").get<int>();
        h.phonemeCount = json.at("phoneme_count").get<std::int64_t>();
        for (const auto& [symbol, id] : json.at("phoneme_id_map").items()) h.phonemeMap[symbol] = id.get<std::int64_t>();
        h.padId = json.at("pad_id").get<std::int64_t>();
        h.beginId = json.at("begin_id").get<std::int64_t>();
        h.endId = json.at("end_id").get<std::int64_t>();
        const auto& inference = json.at("inference");
        h.noiseScale = inference.at("noise_scale").get<float>();
        h.lengthScale = inference.at("length_scale").get<float>();
        h.noiseWidth = inference.at("noise_w").get<float>();
    } catch (const std::exception& e) {
        return Status::Error(std::string("bad voice header: ") + e.what());
    }
    if (Status s = CheckHeader(h, limits); !s) return s;
    file.model.assign(bytes.begin() + static_cast<std::ptrdiff_t>(modelAt),
                      bytes.begin() + static_cast<std::ptrdiff_t>(modelAt + modelBytes));
    return file;
}

}  // namespace engine::infer
