#pragma once
// The small value types a particle system is tuned with: numbers and colours picked once per
// particle (a constant or a random pick), colour gradients over a particle's life, bursts,
// and the system's own seedable random source.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A fast seedable generator (PCG32), one per system so that one system's draws never shift
// another's and a seed replays a system exactly.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // [0, 1)
    float Value() { return float(Next() >> 8) * (1.f / 16777216.f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // [0, count); 0 when count <= 0.
    int Index(int count) { return count > 0 ? int(Next() % std::uint32_t(count)) : 0; }

private:
    std::uint64_t state_ = 0;
};

// A constant (`MinMax{2}`) or a uniform pick between two values (`MinMax{1, 3}`).
struct MinMax {
    float min = 0.f;
    float max = 0.f;
    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a number is the common case
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick(ParticleRandom& rng) const { return min == max ? min : rng.Range(min, max); }
};

// A start colour: one colour, a random blend between two, or one of a palette (confetti).
struct ParticleColor {
    Color min = colors::White;
    Color max = colors::White;
    std::vector<Color> palette;  // when set, each particle takes one of these

    ParticleColor() = default;
    ParticleColor(Color constant) : min(constant), max(constant) {}  // NOLINT: one colour is the common case
    ParticleColor(Color a, Color b) : min(a), max(b) {}
    static ParticleColor Palette(std::initializer_list<Color> colors);
    Color Pick(ParticleRandom& rng) const;
};

// Colour and alpha over a particle's normalized age (0 = born, 1 = dead), with separate
// colour and alpha keys, linearly blended. No keys: white and opaque.
class ColorGradient {
public:
    struct ColorKey {
        float time = 0.f;
        Color color = colors::White;  // alpha ignored; alpha keys give it
    };
    struct AlphaKey {
        float time = 0.f;
        float alpha = 1.f;
    };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    // Opaque `color`, holding full alpha until `fadeFrom` and then fading to nothing.
    static ColorGradient FadeOut(float fadeFrom = 0.6f, Color color = colors::White);
    // Fades in over `fadeIn`, holds, and fades out from `fadeFrom`.
    static ColorGradient FadeInOut(float fadeIn, float fadeFrom, Color color = colors::White);

    Color Evaluate(float t) const;
    bool empty() const { return colors_.empty() && alphas_.empty(); }

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

// `count` particles at `time` seconds into each loop, then `cycles - 1` more times every
// `interval` seconds (cycles 0: for the whole duration). Only times inside the duration fire.
struct ParticleBurst {
    float time = 0.f;
    MinMax count = 10.f;
    int cycles = 1;
    float interval = 0.1f;
};

}  // namespace engine
