#pragma once
// The per-phoneme table of the formant voice (content/voice/pofo_voice.json), checked on load.
#include <array>
#include <string>
#include <vector>

namespace pofo_voice {

inline constexpr int kFormants = 4;
inline constexpr int kNoiseBands = 5;

struct PhonemeRow {
    std::string symbol;  // one character, as espeak-ng writes it in IPA
    float durationMs = 0;
    std::array<float, kFormants> formants{500, 1500, 2500, 3500};
    std::array<float, kFormants> bandwidths{80, 120, 160, 220};
    float voice = 0;                          // harmonic amplitude
    std::array<float, kNoiseBands> noise{};   // noise amplitude per band
    float closure = 0;                        // leading silent share of a stop
    float stress = 0;                         // marks the vowel that follows
    float question = 0;                       // raises the end of the sentence
};

struct VoiceTable {
    std::string name;
    int sampleRate = 22050;
    int hop = 110;
    int harmonics = 26;
    float baseHz = 215, declination = 0.2f, stressRise = 0.16f, questionRise = 0.38f;
    int questionFrames = 50;
    float wobbleHz = 5.5f, wobbleDepth = 0.03f;
    std::array<std::array<float, 2>, kNoiseBands> noiseBands{};
    float tilt = 0.9f;
    int smoothFormants = 9, smoothAmplitudes = 3, smoothStress = 13;
    std::string pad, begin, end;
    std::vector<PhonemeRow> rows;  // id = index
};

// False with `error` naming the field on any missing or out-of-range value.
bool LoadVoiceTable(const std::string& jsonText, VoiceTable* table, std::string* error);

}  // namespace pofo_voice
