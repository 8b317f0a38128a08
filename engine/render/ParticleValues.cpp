/*
 * Supplies seeded random numbers, picks start colours with them, and evaluates colour gradients
 * over a particle's age. Seed sets the generator's state and Next moves it on by one step, so what
 * a system gets depends on the order of its draws. A gradient sorts its keys once, when built, and
 * Evaluate relies on that order for its separate colour and alpha lookups.
 */
#include "engine/render/ParticleValues.h"

#include <algorithm>

namespace engine {

void ParticleRandom::Seed(std::uint64_t seed) {
    // Scrambled first (splitmix64): neighbouring seeds would otherwise start on nearly the
    // same state and give look-alike systems.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    state_ = z ^ (z >> 31);
    Next();
}

std::uint32_t ParticleRandom::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = std::uint32_t(old >> 59u);
    // Rotates by the state's top five bits. The mask matters at rot 0, where a shift by 32 would
    // be undefined; it becomes 0 and the value passes through unchanged.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

ParticleColor ParticleColor::Palette(std::initializer_list<Color> colors) {
    ParticleColor c;
    c.palette.assign(colors.begin(), colors.end());
    return c;
}

Color ParticleColor::Pick(ParticleRandom& rng) const {
    if (!palette.empty()) return palette[std::size_t(rng.Index(int(palette.size())))];
    // Equal ends return without a draw, so they leave the random sequence untouched, while a
    // palette of one colour still uses up a draw.
    if (min == max) return min;
    return Lerp(min, max, rng.Value());
}

ColorGradient::ColorGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colors_(std::move(colorKeys)), alphas_(std::move(alphaKeys)) {
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::FadeOut(float fadeFrom, Color color) {
    return ColorGradient({{0.f, color}}, {{0.f, 1.f}, {fadeFrom, 1.f}, {1.f, 0.f}});
}

ColorGradient ColorGradient::FadeInOut(float fadeIn, float fadeFrom, Color color) {
    return ColorGradient({{0.f, color}}, {{0.f, 0.f}, {fadeIn, 1.f}, {fadeFrom, 1.f}, {1.f, 0.f}});
}

namespace {

// Piecewise-linear lookup over keys sorted by time, clamped at both ends.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float t, Get get, Mix mix) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two returns above ensure that a later key and one before it exist. With alphas 1 at 0.6
    // and 0 at 1, t = 0.8 lies halfway and gives 0.5.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    return mix(get(*lo), get(*hi), span > 0.f ? (t - lo->time) / span : 0.f);
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
    Color c = colors::White;
    // Sample reads the first and last key, so an empty list has to be handled before the call.
    if (!colors_.empty())
        c = Sample(colors_, t, [](const ColorKey& k) { return k.color; },
                   [](Color a, Color b, float f) { return Lerp(a, b, f); });
    c.a = alphas_.empty() ? 1.f
                          : Sample(alphas_, t, [](const AlphaKey& k) { return k.alpha; },
                                   [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

}  // namespace engine
