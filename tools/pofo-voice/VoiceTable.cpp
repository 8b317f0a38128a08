/*
 * Turns the JSON text of a voice table into a VoiceTable and rejects values outside fixed ranges.
 * LoadVoiceTable reads the global settings first, then one row per phoneme, and last checks that
 * the special symbols name rows it has read. The small helpers report a bad value by throwing, and
 * LoadVoiceTable turns each std::exception into a false return with a message. The sample rate
 * must be read before the noise bands and formants, whose upper limits depend on it.
 */
#include "tools/pofo-voice/VoiceTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

namespace pofo_voice {
namespace {

using nlohmann::json;

// The fallback is returned without a range check, so a default must itself be valid. The finite
// test is needed because NaN compares false with both limits and would pass them.
float Number(const json& j, const char* key, float lo, float hi, float fallback, bool required = false) {
    if (!j.contains(key)) {
        if (required) throw std::runtime_error(std::string("missing ") + key);
        return fallback;
    }
    float v = j.at(key).get<float>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw std::runtime_error(std::string(key) + " out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return v;
}

// An absent key leaves the defaults of PhonemeRow in place, while a present one must give exactly
// N numbers; a shorter list isn't padded.
template <std::size_t N>
void Array(const json& j, const char* key, float lo, float hi, std::array<float, N>* out) {
    if (!j.contains(key)) return;
    const json& a = j.at(key);
    if (!a.is_array() || a.size() != N) throw std::runtime_error(std::string(key) + " needs " + std::to_string(N) + " numbers");
    for (std::size_t i = 0; i < N; ++i) {
        float v = a[i].get<float>();
        if (!std::isfinite(v) || v < lo || v > hi) throw std::runtime_error(std::string(key) + " value out of range");
        (*out)[i] = v;
    }
}

bool OneCharacter(const std::string& s) {
    if (s.empty()) return false;
    auto lead = static_cast<unsigned char>(s[0]);
    // The first UTF-8 byte tells the length of the character, which must equal the whole string.
    // For bytes CA 83, CA >> 5 is 6, so n is 2 and matches. A letter followed by a combining mark
    // is longer than n and fails; a stray continuation byte gives 0, which no non-empty string
    // matches.
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    return n == s.size();
}

}  // namespace

// Fills the table in place, so after a false return it may hold a mix of new and old values and
// must not be used.
bool LoadVoiceTable(const std::string& text, VoiceTable* t, std::string* error) {
    try {
        const json j = json::parse(text);
        t->name = j.at("name").get<std::string>();
        // Whole-number settings go through Number as floats and the cast drops any fraction, after
        // the range check.
        t->sampleRate = static_cast<int>(Number(j, "sample_rate", 8000, 48000, 0, true));
        t->hop = static_cast<int>(Number(j, "hop", 32, 1024, 0, true));
        t->harmonics = static_cast<int>(Number(j, "harmonics", 4, 80, 0, true));
        const json& p = j.at("pitch");
        t->baseHz = Number(p, "base_hz", 60, 600, 0, true);
        t->declination = Number(p, "declination", 0, 0.6f, 0.2f);
        t->stressRise = Number(p, "stress_rise", 0, 1, 0.16f);
        t->questionRise = Number(p, "question_rise", 0, 1, 0.38f);
        t->questionFrames = static_cast<int>(Number(p, "question_frames", 1, 400, 50));
        t->wobbleHz = Number(p, "wobble_hz", 0, 20, 5.5f);
        t->wobbleDepth = Number(p, "wobble_depth", 0, 0.2f, 0.03f);
        const json& bands = j.at("noise_bands_hz");
        if (!bands.is_array() || bands.size() != kNoiseBands) throw std::runtime_error("noise_bands_hz needs 5 bands");
        for (int b = 0; b < kNoiseBands; ++b) {
            float lo = bands[b].at(0).get<float>(), hi = bands[b].at(1).get<float>();
            // Written as a negated condition so that a NaN fails as well. At 22050 Hz the upper
            // edge must stay below 11025.
            if (!(lo > 0 && lo < hi && hi < t->sampleRate / 2.f)) throw std::runtime_error("noise band out of range");
            t->noiseBands[b] = {lo, hi};
        }
        t->tilt = Number(j, "tilt", 0, 3, 0.9f);
        const json& s = j.at("smoothing_frames");
        t->smoothFormants = static_cast<int>(Number(s, "formants", 1, 41, 9, true));
        t->smoothAmplitudes = static_cast<int>(Number(s, "amplitudes", 1, 41, 3, true));
        t->smoothStress = static_cast<int>(Number(s, "stress", 1, 41, 13, true));
        // An odd width has a middle frame with equally many on each side: 9 is 4 + 1 + 4.
        for (int k : {t->smoothFormants, t->smoothAmplitudes, t->smoothStress})
            if (k % 2 == 0) throw std::runtime_error("smoothing widths must be odd");
        const json& special = j.at("special");
        t->pad = special.at("pad").get<std::string>();
        t->begin = special.at("begin").get<std::string>();
        t->end = special.at("end").get<std::string>();

        std::set<std::string> seen;
        // Clearing first keeps a reused table from holding on to old rows, which would shift the
        // new ids.
        t->rows.clear();
        for (const json& r : j.at("phonemes")) {
            PhonemeRow row;
            row.symbol = r.at("s").get<std::string>();
            if (!OneCharacter(row.symbol)) throw std::runtime_error("symbol '" + row.symbol + "' is not one character");
            if (!seen.insert(row.symbol).second) throw std::runtime_error("symbol '" + row.symbol + "' listed twice");
            // The inner try puts the symbol in front of the message, since a key such as "dur"
            // occurs in every row.
            try {
                row.durationMs = Number(r, "dur", 0, 1000, 0, true);
                Array(r, "f", 100, t->sampleRate / 2.f - 100, &row.formants);
                Array(r, "b", 20, 1000, &row.bandwidths);
                row.voice = Number(r, "voice", 0, 1, 0);
                Array(r, "noise", 0, 1, &row.noise);
                row.closure = Number(r, "closure", 0, 0.95f, 0);
                row.stress = Number(r, "stress", 0, 1, 0);
                row.question = Number(r, "question", 0, 1, 0);
            } catch (const std::exception& e) {
                throw std::runtime_error("phoneme '" + row.symbol + "': " + e.what());
            }
            // The position in rows becomes the phoneme id in the voice file, so reordering the
            // JSON list changes the ids.
            t->rows.push_back(row);
        }
        // Runs after the loop because seen must hold every symbol. The builder relies on this
        // check when it looks up the three ids by symbol.
        for (const std::string* sym : {&t->pad, &t->begin, &t->end})
            if (!seen.count(*sym)) throw std::runtime_error("special symbol '" + *sym + "' is not in the table");
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace pofo_voice
