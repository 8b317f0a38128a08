/*
 * Turns a sound recipe into mono float samples. Each layer is rendered alone, one sample at a
 * time: pitch, oscillator, vowel filter, low pass, high pass, phaser, then envelope, tremolo and
 * gate. SynthesizeSfxSamples adds the layers up from sample 0 and hands the mix to ApplySfxPost,
 * which works on it in place. Random values come from a generator seeded per layer, so equal input
 * repeats exactly. A change to a constant or to the order of steps changes the rendering;
 * kSynthVersion must then be raised, or cached files keep the old sound.
 */
#include "engine/audio/SfxSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Dsp.h"

namespace engine::audio {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;
constexpr float kMaxPhaserMs = 20.f;

struct Rng {
    uint32_t state;
    // Zero would stay zero through the shifts and xors, so a zero seed is swapped for a nonzero
    // constant.
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// Band-limited step correction, which keeps square and saw waves from sounding gritty at
// high pitches.
float Blep(float t, float dt) {
    // Just after the step the correction runs from -1 at t = 0 up to 0 at t = dt. A square wave
    // that jumped to 1 therefore starts at 1 - 1 = 0, halfway up the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

struct Formants {
    float f[3];
};

// Leaves out untouched and returns false for an empty or unknown vowel, which the caller takes as
// "no vowel filter" or "no glide".
bool VowelFormants(const std::string& v, Formants& out) {
    static constexpr struct {
        char name;
        Formants f;
    } kVowels[] = {
        {'a', {{800.f, 1200.f, 2500.f}}}, {'e', {{420.f, 2000.f, 2600.f}}}, {'i', {{300.f, 2300.f, 3000.f}}},
        {'o', {{450.f, 800.f, 2600.f}}},  {'u', {{325.f, 700.f, 2500.f}}},
    };
    if (v.size() != 1) return false;
    for (const auto& k : kVowels)
        if (k.name == v[0]) {
            out = k.f;
            return true;
        }
    return false;
}

float EnvelopeAt(const SfxEnvelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.sustain) return 1.f + e.punch * (1.f - t / e.sustain);
    t -= e.sustain;
    if (e.decay <= 0.f || t >= e.decay) return 0.f;
    return std::pow(1.f - t / e.decay, e.decayPower);
}

}  // namespace

std::vector<float> RenderSfxLayer(const SfxLayer& layer, int sampleRate, uint32_t seed) {
    const float fs = static_cast<float>(sampleRate);
    const auto start = static_cast<size_t>(std::lround(layer.delay * fs));
    const auto length = static_cast<size_t>(std::ceil(layer.envelope.Length() * fs));
    std::vector<float> out(start + length, 0.f);

    Rng rng(seed);
    // noiseClock starts full so that the first noise sample draws a value instead of playing the
    // initial 0.
    float phase = 0.f, noiseClock = 1.f, noise = 0.f;
    Svf lowPass, highPass, formant[3];
    Formants vowelFrom{}, vowelTo{};
    const bool hasVowel = VowelFormants(layer.vowel, vowelFrom);
    if (hasVowel && !VowelFormants(layer.toVowel, vowelTo)) vowelTo = vowelFrom;
    static constexpr float kFormantGain[3] = {1.f, 0.6f, 0.3f};
    static constexpr float kFormantDamping[3] = {0.16f, 0.12f, 0.1f};
    std::vector<float> phaser(layer.phaserDelay > 0.f ? static_cast<size_t>(kMaxPhaserMs * 0.001f * fs) + 4 : 0, 0.f);
    size_t phaserPos = 0;
    // The gate eases over about a millisecond so pulses click only as much as intended.
    const float gateEase = 1.f - std::exp(-1.f / (0.0012f * fs));
    float gate = 0.f;

    for (size_t n = 0; n < length; ++n) {
        const float t = static_cast<float>(n) / fs;
        // Only the arpeggio and the slide restart with each repeat; vibrato, envelope and sweeps
        // run on t.
        const float tp = layer.repeat > 0.f ? std::fmod(t, layer.repeat) : t;

        float semis = 0.f;
        if (!layer.arpeggio.empty()) {
            const auto k = static_cast<size_t>(tp / std::max(layer.arpeggioStep, 1e-4f));
            // With three notes, a step of 0.1 and tp = 0.45, k is 4: looping plays note 4 % 3 = 1,
            // otherwise the last note, 2, is held.
            const size_t idx = layer.arpeggioLoop ? k % layer.arpeggio.size() : std::min(k, layer.arpeggio.size() - 1);
            semis += layer.arpeggio[idx];
        }
        if (layer.vibratoDepth > 0.f && t >= layer.vibratoDelay)
            semis += layer.vibratoDepth * std::sin(kTau * layer.vibratoRate * (t - layer.vibratoDelay));
        // Pitch adds up in octaves: slide -2, deltaSlide 1 and 12 semitones at tp = 1 give -2 +
        // 0.5 + 1 = -0.5, about 0.71 times the base frequency.
        const float octaves = layer.slide * tp + 0.5f * layer.deltaSlide * tp * tp + semis / 12.f;
        const float freq = std::clamp(layer.frequency * std::exp2(octaves), layer.minFrequency, layer.maxFrequency);
        // At most half a cycle per sample, so the single subtraction that wraps phase below keeps
        // it under 1.
        const float inc = std::min(freq / fs, 0.5f);

        float v = 0.f;
        switch (layer.wave) {
            case Wave::Square: {
                const float duty = std::clamp(layer.duty + layer.dutySweep * t, 0.02f, 0.98f);
                v = phase < duty ? 1.f : -1.f;
                v += Blep(phase, inc);
                // The falling edge sits at duty, so its correction needs the phase measured from
                // there: phase 0.1 with duty 0.25 gives -0.15, wrapped to 0.85.
                float fall = phase - duty;
                if (fall < 0.f) fall += 1.f;
                v -= Blep(fall, inc);
                break;
            }
            case Wave::Saw:
                v = 2.f * phase - 1.f - Blep(phase, inc);
                break;
            case Wave::Triangle:
                v = 4.f * std::fabs(phase - 0.5f) - 1.f;
                break;
            case Wave::Sine:
                v = std::sin(kTau * phase);
                break;
            case Wave::Noise:
                // Held random values, 32 per period: low pitches rumble, high ones hiss.
                noiseClock += 32.f * inc;
                if (noiseClock >= 1.f) {
                    noiseClock -= std::floor(noiseClock);
                    noise = rng.Next();
                }
                v = noise;
                break;
        }
        phase += inc;
        if (phase >= 1.f) phase -= 1.f;

        if (hasVowel) {
            // Coefficients are refreshed every 16 samples rather than on each one. Sample 0 always
            // qualifies, so they are set before the first Process call.
            if (n % 16 == 0) {
                const float g = std::clamp(t / std::max(layer.vowelGlide, 1e-3f), 0.f, 1.f);
                for (int i = 0; i < 3; ++i)
                    formant[i].Set(vowelFrom.f[i] + (vowelTo.f[i] - vowelFrom.f[i]) * g, fs, kFormantDamping[i]);
            }
            float sum = 0.f;
            for (int i = 0; i < 3; ++i) {
                float band = 0.f;
                formant[i].Process(v, &band);
                sum += band * kFormantDamping[i] * kFormantGain[i];
            }
            v = sum * 2.5f;
        }
        // The sweep is in octaves per second: 1000 Hz with a sweep of -1 is at 250 Hz after two
        // seconds. Resonance 0 to 1 maps to damping 2 down to 0.1.
        if (layer.lowPass > 0.f) {
            if (n % 8 == 0)
                lowPass.Set(layer.lowPass * std::exp2(layer.lowPassSweep * t), fs, 2.f - 1.9f * layer.lowPassResonance);
            v = lowPass.Process(v);
        }
        if (layer.highPass > 0.f) {
            if (n % 8 == 0) highPass.Set(layer.highPass * std::exp2(layer.highPassSweep * t), fs, 1.4142f);
            float high = 0.f;
            highPass.Process(v, nullptr, &high);
            v = high;
        }
        if (!phaser.empty()) {
            const float ms = std::clamp(layer.phaserDelay + layer.phaserSweep * t, 0.05f, kMaxPhaserMs);
            const float d = ms * 0.001f * fs;
            // The new sample is stored before the delayed one is read, because a delay under one
            // sample interpolates towards it. Adding the buffer size keeps the read position
            // positive: position 10, delay 48 and size 964 give 926.
            phaser[phaserPos] = v;
            const float back = static_cast<float>(phaserPos) - d + static_cast<float>(phaser.size());
            const auto i0 = static_cast<size_t>(back) % phaser.size();
            const float frac = back - std::floor(back);
            const float delayed = phaser[i0] * (1.f - frac) + phaser[(i0 + 1) % phaser.size()] * frac;
            phaserPos = (phaserPos + 1) % phaser.size();
            v = 0.6f * (v + delayed);
        }

        float level = EnvelopeAt(layer.envelope, t) * layer.volume;
        if (layer.tremoloDepth > 0.f)
            level *= 1.f - layer.tremoloDepth * (0.5f - 0.5f * std::cos(kTau * layer.tremoloRate * t));
        if (layer.gateRate > 0.f) {
            const float pulse = t * layer.gateRate;
            gate += ((pulse - std::floor(pulse) < layer.gateDuty ? 1.f : 0.f) - gate) * gateEase;
            level *= gate;
        }
        out[start + n] = v * level;
    }
    return out;
}

void ApplySfxPost(std::vector<float>& s, const SfxPost& post, int sampleRate) {
    if (s.empty()) return;
    const float fs = static_cast<float>(sampleRate);
    auto normalize = [&](float target) {
        float peak = 0.f;
        for (float x : s) peak = std::max(peak, std::fabs(x));
        // A silent buffer is left as it is, since scaling it would divide by zero.
        if (peak > 1e-9f)
            for (float& x : s) x *= target / peak;
    };

    // DC blocker: uneven duty cycles and noise holds leave an offset that wastes headroom.
    float x1 = 0.f, y1 = 0.f;
    for (float& x : s) {
        const float y = x - x1 + 0.995f * y1;
        x1 = x;
        y1 = y;
        x = y;
    }
    normalize(1.f);  // effects below act on a known level

    if (post.ringMod > 0.f)
        for (size_t n = 0; n < s.size(); ++n)
            s[n] *= 1.f - post.ringModMix + post.ringModMix * std::sin(kTau * post.ringMod * static_cast<float>(n) / fs);
    if (post.drive > 0.f) {
        const float k = 1.f + 9.f * post.drive;
        const float norm = 1.f / std::tanh(k);
        for (float& x : s) x = std::tanh(k * x) * norm;
    }
    if (post.crushBits > 0 || post.crushRate > 0.f) {
        // Four bits give 2^3 = 8 steps per unit, so 0.3 becomes round(2.4) / 8 = 0.25. Zero means
        // no rounding, only the rate reduction.
        const float levels = post.crushBits > 0 ? std::exp2(static_cast<float>(post.crushBits - 1)) : 0.f;
        const float hold = post.crushRate > 0.f ? fs / post.crushRate : 1.f;
        // Starting full makes the first sample be captured at once. Subtracting hold later, not
        // resetting to 0, keeps fractional hold lengths right on average.
        float clock = hold, held = 0.f;
        for (float& x : s) {
            clock += 1.f;
            if (clock >= hold) {
                clock -= hold;
                held = levels > 0.f ? std::round(x * levels) / levels : x;
            }
            x = held;
        }
    }
    if (post.lowPass > 0.f) {
        Svf lp;
        lp.Set(post.lowPass, fs, 1.4142f);
        for (float& x : s) x = lp.Process(x);
    }
    if (post.echoDelay > 0.f) {
        const auto d = static_cast<size_t>(std::max(1.f, post.echoDelay * fs));
        const float fb = std::clamp(post.echoFeedback, 0.f, 0.95f);
        // Counts the echoes until feedback drops to 1%: 0.5 needs ceil(6.64) = 7. The tail is that
        // many delays long, capped at two seconds.
        const int repeats = fb > 0.f ? static_cast<int>(std::ceil(std::log(0.01f) / std::log(fb))) : 1;
        const size_t tail = std::min(d * static_cast<size_t>(std::max(repeats, 1)), static_cast<size_t>(2.f * fs));
        s.resize(s.size() + tail, 0.f);
        std::vector<float> line(d, 0.f);
        for (size_t n = 0; n < s.size(); ++n) {
            const float delayed = line[n % d];
            line[n % d] = s[n] + fb * delayed;
            s[n] += post.echoMix * delayed;
        }
    }

    // Trim what fell below hearing, then fade the last few milliseconds so the end never clicks.
    float peak = 0.f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < peak * 1e-3f) --end;
    end = std::min(s.size(), end + static_cast<size_t>(0.002f * fs));
    s.resize(std::max<size_t>(end, 1));
    const size_t fade = std::min(s.size(), static_cast<size_t>(0.003f * fs));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    normalize(std::clamp(post.peak, 0.f, 0.98f));
}

std::vector<float> SynthesizeSfxSamples(const SfxRecipe& recipe, int sampleRate) {
    std::vector<float> mix;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        // The layer index goes into the seed so that two noise layers of one recipe do not play
        // the same random values. The unsigned arithmetic wraps on purpose.
        const auto layer = RenderSfxLayer(recipe.layers[i], sampleRate, recipe.seed * 2654435761u + static_cast<uint32_t>(i) * 7919u);
        if (layer.size() > mix.size()) mix.resize(layer.size(), 0.f);
        for (size_t n = 0; n < layer.size(); ++n) mix[n] += layer[n];
    }
    ApplySfxPost(mix, recipe.post, sampleRate);
    return mix;
}

ClipPtr SynthesizeSfx(const SfxRecipe& recipe, int sampleRate) {
    return MakeClip(recipe.name, 1, sampleRate, SynthesizeSfxSamples(recipe, sampleRate));
}

}  // namespace engine::audio
