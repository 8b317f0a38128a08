/*
 * Measures how recognisable a voice is by comparing its speech with espeak-ng's reading of the
 * same sentences. Both renderings become sequences of cepstral vectors with the silent ends cut
 * off, and time warping gives a distance between any two sequences. MatchSentences drives these
 * steps and counts a sentence as correct when its nearest reference is its own. Failed renderings
 * are reported through the error text of the result, not by exceptions thrown here. WriteWav
 * stands apart and saves samples for listening.
 */
#include "tools/pofo-voice/VoiceCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <thread>

#include "engine/infer/Runtime.h"
#include "server/chat/Phonemizer.h"

namespace pofo_voice {
namespace {

constexpr int kMelBands = 26;
// c0 would be the plain sum of the log bands, which is overall level; without it loudness doesn't
// count as a difference, and each vector has 12 values.
constexpr int kCepstra = 13;  // c1..c12 kept

// Power spectrum of one windowed frame by a DFT against precomputed tables (frames are
// short; clarity wins over an FFT).
struct Dft {
    // Bin k lies at k / (bins - 1) of the Nyquist frequency, whatever n is. With 257 bins that is
    // the spacing of a 512-point transform, about 43 Hz at 22050 Hz, even though the window there
    // is 551 samples. bins must be at least 2.
    Dft(int n, int bins) : n(n), bins(bins), cosTable(std::size_t(n) * bins), sinTable(std::size_t(n) * bins) {
        for (int k = 0; k < bins; ++k)
            for (int i = 0; i < n; ++i) {
                double a = std::numbers::pi * k * i / (bins - 1);
                cosTable[std::size_t(k) * n + i] = float(std::cos(a));
                sinTable[std::size_t(k) * n + i] = float(std::sin(a));
            }
    }
    // Each bin's n table entries lie side by side, so a bin is one pass over the frame, which must
    // hold at least n samples.
    std::vector<float> Power(const std::vector<float>& frame) const {
        std::vector<float> power(bins);
        for (int k = 0; k < bins; ++k) {
            float re = 0, im = 0;
            const float* c = &cosTable[std::size_t(k) * n];
            const float* s = &sinTable[std::size_t(k) * n];
            for (int i = 0; i < n; ++i) {
                re += frame[i] * c[i];
                im += frame[i] * s[i];
            }
            power[k] = re * re + im * im;
        }
        return power;
    }
    int n, bins;
    std::vector<float> cosTable, sinTable;
};

}  // namespace

// On an error it returns early with the message set, the rate still 0 and the audio of any earlier
// sentences kept. The rate is filled in only after all sentences have run.
Rendered RenderWithVoice(const engine::infer::VoiceFile& voice, const std::string& text) {
    Rendered out;
    pofo_server::PhonemeMap map{voice.header.phonemeMap, voice.header.padId, voice.header.beginId, voice.header.endId};
    auto model = engine::infer::Model::Load(voice.model);
    if (!model) {
        out.error = model.error();
        return out;
    }
    auto worker = engine::infer::Worker::Create(*model, {.threads = 1, .seed = 1});
    if (!worker) {
        out.error = worker.error();
        return out;
    }
    using engine::infer::Tensor;
    for (const auto& sentence : pofo_server::Phonemizer::Sentences(text, map)) {
        const std::int64_t n = std::int64_t(sentence.ids.size());
        const std::int64_t len[1] = {n};
        // The order is the one the graph reads: index 0 scales the noise and index 1 the
        // durations.
        const float scales[3] = {voice.header.noiseScale, voice.header.lengthScale, voice.header.noiseWidth};
        auto status = (*worker)->Schedule({Tensor::FromInt64({1, n}, sentence.ids), Tensor::FromInt64({1}, len),
                                           Tensor::FromFloats({3}, scales)});
        if (!status) {
            out.error = status.message();
            return out;
        }
        auto rb = (*worker)->ReadOutputAsync(0);
        while (!rb->IsDone()) std::this_thread::yield();
        if (!rb->ok()) {
            out.error = rb->error();
            return out;
        }
        // Sentences are joined end to end, with no pause added between them.
        out.samples.insert(out.samples.end(), rb->values().begin(), rb->values().end());
    }
    out.sampleRate = voice.header.sampleRate;
    if (out.samples.empty()) out.error = "no sentence phonemized";
    return out;
}

Rendered RenderReference(const std::string& text) {
    Rendered out;
    out.samples = pofo_server::Phonemizer::ReferenceAudio(text, &out.sampleRate);
    if (out.samples.empty()) out.error = "espeak-ng rendered nothing";
    return out;
}

// Frames are 25 ms long and start 10 ms apart: 551 and 220 samples at 22050 Hz. Audio shorter than
// one window gives an empty result. The rate must be at least 100, or hop becomes 0 and the frame
// loop cannot advance.
std::vector<std::vector<float>> Mfcc(const std::vector<float>& samples, int sampleRate) {
    const int hop = sampleRate / 100, window = sampleRate / 40, bins = 257;
    // Mel filters up to 8 kHz on a spectrum of (bins - 1) * 2 points.
    const double fftSize = 2.0 * (bins - 1), topHz = std::min(8000.0, sampleRate / 2.0);
    auto mel = [](double hz) { return 2595 * std::log10(1 + hz / 700); };
    auto hz = [](double m) { return 700 * (std::pow(10, m / 2595) - 1); };
    std::vector<double> edges(kMelBands + 2);
    // The 28 edges are evenly spaced in mel from 100 Hz to topHz. Band b spans edges b to b + 2
    // and peaks at b + 1, so neighbouring bands overlap.
    for (int i = 0; i < kMelBands + 2; ++i) edges[i] = hz(mel(100) + (mel(topHz) - mel(100)) * i / (kMelBands + 1));

    const Dft dft(window, bins);
    std::vector<std::vector<float>> frames;
    std::vector<float> energy;
    for (std::size_t start = 0; start + window <= samples.size(); start += hop) {
        std::vector<float> frame(window);
        for (int i = 0; i < window; ++i)
            frame[i] = samples[start + i] * float(0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (window - 1)));
        // The DFT is evaluated at bins spanning 0..Nyquist regardless of the window length.
        std::vector<float> power = dft.Power(frame);
        std::vector<double> logMel(kMelBands);
        double total = 0;
        for (int b = 0; b < kMelBands; ++b) {
            double sum = 0;
            for (int k = 0; k < bins; ++k) {
                double f = k * sampleRate / fftSize;
                // Triangular weight: 0 outside the band, rising to 1 at the middle edge and
                // falling back to 0 at the upper one.
                double w = f < edges[b] || f > edges[b + 2] ? 0
                           : f < edges[b + 1] ? (f - edges[b]) / (edges[b + 1] - edges[b])
                                              : (edges[b + 2] - f) / (edges[b + 2] - edges[b + 1]);
                sum += w * power[k];
            }
            total += sum;
            // The small addend keeps the logarithm finite for digital silence, where it gives
            // about -18.4.
            logMel[b] = std::log(sum + 1e-8);
        }
        std::vector<float> c(kCepstra - 1);
        for (int q = 1; q < kCepstra; ++q) {
            double s = 0;
            // A cosine transform over the bands turns the log spectrum into coefficients for its
            // broad shape.
            for (int b = 0; b < kMelBands; ++b) s += logMel[b] * std::cos(std::numbers::pi * q * (b + 0.5) / kMelBands);
            c[q - 1] = float(s);
        }
        frames.push_back(std::move(c));
        energy.push_back(float(std::log(total + 1e-8)));
    }
    if (frames.empty()) return frames;
    // Cut silence: frames more than 40 dB (natural log ~9.2) under the loudest.
    float top = *std::max_element(energy.begin(), energy.end());
    // energy is the log of a power, so 40 dB is a factor of 10^4 and ln(10^4) is about 9.21. Only
    // the two ends are trimmed; quiet frames between louder ones stay, and last is one past the
    // final kept frame.
    std::size_t first = 0, last = frames.size();
    while (first < last && energy[first] < top - 9.2f) ++first;
    while (last > first && energy[last - 1] < top - 9.2f) --last;
    std::vector<std::vector<float>> kept(frames.begin() + std::ptrdiff_t(first), frames.begin() + std::ptrdiff_t(last));
    if (kept.empty()) return kept;
    // Subtracting each coefficient's mean over the utterance removes a constant tone colour, so
    // two different voices are compared by how their spectra move.
    std::vector<float> mean(kept[0].size(), 0.f);
    for (const auto& f : kept)
        for (std::size_t i = 0; i < f.size(); ++i) mean[i] += f[i] / float(kept.size());
    for (auto& f : kept)
        for (std::size_t i = 0; i < f.size(); ++i) f[i] -= mean[i];
    return kept;
}

// Aligns two sequences that may differ in tempo and returns the mean frame distance along the path
// with the lowest total cost. Dividing by the path's steps keeps long sentences from scoring worse
// for their length alone. An empty sequence is infinitely far from anything. Vectors in both must
// have the same size.
double DtwDistance(const std::vector<std::vector<float>>& a, const std::vector<std::vector<float>>& b) {
    if (a.empty() || b.empty()) return std::numeric_limits<double>::infinity();
    const std::size_t n = a.size(), m = b.size();
    const double inf = std::numeric_limits<double>::infinity();
    // The extra row and column stay infinite apart from the corner, which forces each path to
    // begin with both first frames. With one frame against two, cell (1,1) costs d1 and (1,2) can
    // only come from it, giving (d1 + d2) / 2.
    std::vector<double> cost((n + 1) * (m + 1), inf);
    std::vector<int> steps((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    cost[at(0, 0)] = 0;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            double d = 0;
            for (std::size_t k = 0; k < a[i - 1].size(); ++k) {
                double e = a[i - 1][k] - b[j - 1][k];
                d += e * e;
            }
            d = std::sqrt(d);
            // The diagonal wins ties because the other two predecessors must be strictly cheaper.
            std::size_t from = at(i - 1, j - 1);
            if (cost[at(i - 1, j)] < cost[from]) from = at(i - 1, j);
            if (cost[at(i, j - 1)] < cost[from]) from = at(i, j - 1);
            cost[at(i, j)] = cost[from] + d;
            steps[at(i, j)] = steps[from] + 1;
        }
    return cost[at(n, m)] / steps[at(n, m)];
}

MatchResult MatchSentences(const engine::infer::VoiceFile& voice, const std::vector<std::string>& sentences) {
    MatchResult r;
    std::vector<std::vector<std::vector<float>>> ours, refs;
    for (const std::string& s : sentences) {
        Rendered a = RenderWithVoice(voice, s), b = RenderReference(s);
        // A failed rendering can leave the rate at 0, which would give Mfcc a zero hop and window
        // and a loop that never ends, so 22050 is used instead.
        ours.push_back(Mfcc(a.samples, a.sampleRate ? a.sampleRate : 22050));
        refs.push_back(Mfcc(b.samples, b.sampleRate ? b.sampleRate : 22050));
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        std::vector<double> row;
        for (std::size_t j = 0; j < refs.size(); ++j) row.push_back(DtwDistance(ours[i], refs[j]));
        // Row i holds the distances from our sentence i to each reference; the smallest decides,
        // with ties going to the lower index. If row 2 is 5, 4, 3, best is 2 and the sentence
        // counts as correct.
        int best = int(std::min_element(row.begin(), row.end()) - row.begin());
        r.best.push_back(best);
        r.correct += best == int(i);
        r.distance.push_back(std::move(row));
    }
    return r;
}

// Writes 16-bit mono PCM. Numbers go out in the host's byte order, which matches the format on
// little-endian machines. A path that can't be opened makes the result false.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes first because a sample beyond full scale would wrap round in 16 bits; 1
    // becomes 32767 and -1 becomes -32767.
    for (float s : samples) u16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
    return bool(out);
}

}  // namespace pofo_voice
