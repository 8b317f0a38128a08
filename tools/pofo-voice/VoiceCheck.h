#pragma once
// Measures a voice instead of listening to it: renders sentences with a voice file, and
// compares two renderings by spectral distance after time alignment (DTW over MFCCs).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/infer/VoiceFile.h"

namespace pofo_voice {

struct Rendered {
    std::vector<float> samples;
    int sampleRate = 0;
    std::string error;
};

// Phonemizes `text` (espeak-ng, Spanish) into the voice's ids and runs the voice on one thread.
Rendered RenderWithVoice(const engine::infer::VoiceFile& voice, const std::string& text);
Rendered RenderReference(const std::string& text);

// Cepstral frames (10 ms hop), mean-normalized per utterance, leading and trailing silence cut.
std::vector<std::vector<float>> Mfcc(const std::vector<float>& samples, int sampleRate);
// Mean frame distance along the best alignment path.
double DtwDistance(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b);

struct MatchResult {
    std::vector<std::vector<double>> distance;  // [ours][reference]
    std::vector<int> best;                      // closest reference per sentence
    int correct = 0;
};
MatchResult MatchSentences(const engine::infer::VoiceFile& voice, const std::vector<std::string>& sentences);

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace pofo_voice
