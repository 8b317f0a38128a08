#pragma once
// Spanish text to the voice's phoneme ids with espeak-ng. The library is global and not
// thread-safe, so every call takes one process-wide lock.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pofo_server {

struct PhonemizedSentence {
    std::string text;                    // the sentence as written
    std::vector<std::string> phonemes;   // one IPA character each
    std::vector<std::int64_t> ids;       // begin, pad, (phoneme, pad)*, end
};

struct PhonemeMap {
    std::map<std::string, std::int64_t> ids;
    std::int64_t pad = 0, begin = 1, end = 2;
};

class Phonemizer {
public:
    // False (with a reason) when espeak-ng or its Spanish voice cannot be set up.
    static bool Available(std::string* error = nullptr);

    // Splits `text` into sentences at . ! ? and line breaks and phonemizes each. Characters
    // the map does not know are left out.
    static std::vector<PhonemizedSentence> Sentences(const std::string& text, const PhonemeMap& map);
    // IPA of one sentence, clause punctuation kept (as espeak-ng writes it, e.g. "ˈola,").
    static std::string Ipa(const std::string& sentence);
    // espeak-ng's own rendering of `text` (mono, 16-bit), for comparing voices. Empty when
    // espeak-ng is unavailable.
    static std::vector<float> ReferenceAudio(const std::string& text, int* sampleRate);
};

// Splits at sentence ends, keeping each end mark with its sentence; trims; drops empties.
std::vector<std::string> SplitSentences(const std::string& text);
// The sentence JSON the game reads: {"text","phoneme_ids","phonemes","processed_text"}.
std::string SentenceJson(const PhonemizedSentence& sentence);

}  // namespace pofo_server
