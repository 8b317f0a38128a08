/*
 * Turns a step-sequenced song into interleaved stereo samples. RenderMusicSamples walks the parts,
 * has RenderNote synthesize a note in mono when no equal one is cached, and adds the result at the
 * note's start with pan, volume and velocity applied. The echo runs once all notes are in, and the
 * peak is scaled last because the echo changes it. RenderMusicSong packs the same samples into a
 * clip.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/audio/MusicSong.h"
#include "engine/audio/SfxSynth.h"

namespace engine::audio {
namespace {

// Each note ends this fraction of a step early, so repeated notes stay separate while long
// notes still join the next one.
constexpr float kArticulation = 0.08f;

std::vector<float> RenderNote(const MusicInstrument& in, const MusicNote& note, float noteSeconds, int sampleRate,
                              uint32_t seed) {
    std::vector<float> mix;
    // The first layer sets the reference pitch: with layers at 220 and 330 Hz, a 440 Hz note gives
    // ratio 2 and plays them at 440 and 660 Hz. Without layers the result is an empty buffer,
    // which mixes as silence.
    const float base = in.layers.empty() ? 1.f : in.layers.front().frequency;
    const std::vector<float> pitches = note.frequencies.empty() ? std::vector<float>{base} : note.frequencies;
    // Dividing by the root of the pitch count keeps chords from growing much louder than single
    // notes; four pitches get a gain of 0.5 each.
    const float chordGain = 1.f / std::sqrt(static_cast<float>(pitches.size()));
    for (float hz : pitches) {
        const float ratio = hz / base;
        for (size_t i = 0; i < in.layers.size(); ++i) {
            SfxLayer l = in.layers[i];
            l.frequency = std::clamp(l.frequency * ratio, 1.f, 20000.f);
            l.minFrequency = std::clamp(l.minFrequency * ratio, 1.f, 20000.f);
            l.maxFrequency = std::clamp(l.maxFrequency * ratio, 1.f, 24000.f);
            // The decay is not counted, so it rings on after the note's length. A 0.125 s note
            // with a 0.005 s attack and no delay holds for 0.12 s.
            if (in.hold) l.envelope.sustain = std::max(0.f, noteSeconds - l.envelope.attack - l.delay);
            const auto s = RenderSfxLayer(l, sampleRate, seed + static_cast<uint32_t>(i) * 977u);
            // Layers differ in length, so the mix grows to the longest one and keeps what was
            // already added.
            if (s.size() > mix.size()) mix.resize(s.size(), 0.f);
            for (size_t n = 0; n < s.size(); ++n) mix[n] += s[n] * chordGain;
        }
    }
    return mix;
}

// Ping-pong echo over a loop: the delay lines run through the loop once to fill with what
// rings over from the end, then a second time to write the output, so the echo has no seam.
void LoopEcho(std::vector<float>& stereo, size_t delay, float feedback, float mix) {
    if (delay == 0) return;
    const size_t frames = stereo.size() / 2;
    std::vector<float> left(delay, 0.f), right(delay, 0.f);
    std::vector<float> dry = stereo;
    size_t idx = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t n = 0; n < frames; ++n) {
            const float dl = left[idx], dr = right[idx];
            const float in = 0.5f * (dry[2 * n] + dry[2 * n + 1]);
            // Only the left line takes the dry signal; the right one is fed from the left. With
            // feedback 0.3, an input of 1 comes back as 1 on the left, 0.3 on the right, then 0.09
            // on the left, one delay apart and before the mix level.
            left[idx] = in + feedback * dr;
            right[idx] = feedback * dl;
            if (pass == 1) {
                stereo[2 * n] = dry[2 * n] + mix * dl;
                stereo[2 * n + 1] = dry[2 * n + 1] + mix * dr;
            }
            if (++idx == delay) idx = 0;
        }
}

}  // namespace

std::optional<std::vector<float>> RenderMusicSamples(const MusicSong& song, int sampleRate,
                                                     const std::atomic<bool>* cancel) {
    const double fs = sampleRate;
    const double step = song.StepSeconds();
    const auto frames = static_cast<size_t>(std::llround(step * song.totalSteps * fs));
    std::vector<float> out(std::max<size_t>(frames, 1) * 2, 0.f);

    // Identical notes of an instrument sound identical, so each is rendered once.
    using Key = std::tuple<std::string, std::vector<float>, int>;
    std::map<Key, std::vector<float>> cache;
    uint32_t instrumentSeed = 1;
    for (const auto& part : song.parts) {
        // Counted before the lookup, so a part with an unknown instrument is skipped without
        // shifting the seeds of later parts.
        ++instrumentSeed;
        const auto it = song.instruments.find(part.instrument);
        if (it == song.instruments.end()) continue;
        const MusicInstrument& in = it->second;
        // Constant-power pan over a quarter circle: pan 0 gives both sides exactly the volume, pan
        // -1 gives the left 1.41 times the volume and the right nothing.
        const float angle = (in.pan + 1.f) * 0.25f * std::numbers::pi_v<float>;
        const float gl = std::cos(angle) * std::numbers::sqrt2_v<float> * in.volume;
        const float gr = std::sin(angle) * std::numbers::sqrt2_v<float> * in.volume;
        for (const auto& note : part.notes) {
            // Checked once per note, so a cancel waits for the note in progress; the echo and
            // scaling at the end run through.
            if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
            const float seconds = static_cast<float>((note.length - kArticulation) * step);
            // Velocity and pan stay out of the key because they are applied while mixing.
            Key key{part.instrument, note.frequencies, note.length};
            auto cached = cache.find(key);
            if (cached == cache.end())
                cached = cache.emplace(key, RenderNote(in, note, seconds, sampleRate, instrumentSeed * 7919u)).first;
            const auto& s = cached->second;
            double start = note.step * step;
            // Steps count from 0, so the odd ones are late: with 0.125 s steps and swing 0.5, step
            // 3 starts at 0.4375 s instead of 0.375 s.
            if (note.step % 2 == 1) start += song.swing * step;
            const auto first = static_cast<size_t>(std::llround(start * fs));
            // Tails wrap to the loop's start: runs of samples up to each wrap.
            for (size_t n = 0; n < s.size();) {
                const size_t f0 = (first + n) % frames;
                // With 48000 frames, a 3000-sample note starting at 47000 adds 1000 samples up to
                // the end, then 2000 from frame 0.
                const size_t run = std::min(s.size() - n, frames - f0);
                float* o = out.data() + 2 * f0;
                const float* in = s.data() + n;
                for (size_t i = 0; i < run; ++i) {
                    o[2 * i] += in[i] * note.velocity * gl;
                    o[2 * i + 1] += in[i] * note.velocity * gr;
                }
                n += run;
            }
        }
    }

    if (song.echoSteps > 0.f)
        LoopEcho(out, static_cast<size_t>(song.echoSteps * step * fs), song.echoFeedback, song.echoMix);

    float peak = 0.f;
    for (float x : out) peak = std::max(peak, std::fabs(x));
    // A near-silent loop is left as it is, since dividing by its peak would blow up the gain.
    if (peak > 1e-9f)
        for (float& x : out) x *= song.peak / peak;
    return out;
}

ClipPtr RenderMusicSong(const MusicSong& song, int sampleRate) {
    // Without a cancel flag the samples are always returned, which is what allows the unchecked
    // dereference.
    return MakeClip(song.name, 2, sampleRate, std::move(*RenderMusicSamples(song, sampleRate, nullptr)));
}

}  // namespace engine::audio
