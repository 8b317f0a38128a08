#pragma once
// The voice file (".quvo"): a text-to-speech model for this runtime with what a caller needs
// to drive it. Layout, all integers little-endian:
//   "QUVO" | u32 format version | u32 header bytes | header JSON | u64 model bytes | model
//   | 32-byte SHA-256 of everything before it
// The header names the sample rate, the phoneme map (one symbol per id, with the pad, begin
// and end ids) and the inference settings. Files arrive over the network and sit in a cache,
// so Parse checks every field and the checksum before the model is handed out.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/infer/Status.h"

namespace engine::infer {

inline constexpr std::uint32_t kVoiceFormatVersion = 1;

struct VoiceHeader {
    int sampleRate = 22050;
    // Symbol (one UTF-8 character) -> phoneme id. Ids run from 0 to phonemeCount - 1.
    std::map<std::string, std::int64_t> phonemeMap;
    std::int64_t phonemeCount = 0;
    std::int64_t padId = 0, beginId = 1, endId = 2;
    float noiseScale = 0.667f, lengthScale = 1.0f, noiseWidth = 0.8f;
    std::string name;
};

struct VoiceFile {
    VoiceHeader header;
    std::vector<std::uint8_t> model;  // the serialized graph, for Model::Load
};

// Caps on what a file may claim, checked before anything is allocated for it.
struct VoiceFileLimits {
    std::size_t maxFileBytes = std::size_t{256} << 20;
    std::size_t maxHeaderBytes = std::size_t{1} << 20;
    std::int64_t maxPhonemes = 4096;
};

std::vector<std::uint8_t> SerializeVoiceFile(const VoiceHeader& header, std::span<const std::uint8_t> model);
Result<VoiceFile> ParseVoiceFile(std::span<const std::uint8_t> bytes, const VoiceFileLimits& limits = {});

}  // namespace engine::infer
