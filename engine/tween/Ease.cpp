/*
 * Computes eased progress from linear progress, and looks up an ease by its name. Evaluate clamps
 * its input and picks one closed formula per ease; the three bounce eases are all built from
 * OutBounce. Nothing is remembered between calls, so a caller may evaluate progress in any order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back eases leave the 0..1 range: with this value InBack dips to about -0.1 near
// t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that each meet the next at height 1. Every later branch moves t to the bottom of
// its own arc and adds that arc's lowest height: at t = 2 / d the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        // The power is still about 0.001 at t = 0, so the exact end value is returned separately.
        // OutExpo does the same at 1.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: { float u = t - 1; return 1 + (kBack + 1) * u * u * u + kBack * u * u; }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the constant is enlarged to keep the overshoot
            // near 0.1: t = 0.25 gives about -0.1.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at half height, and both give 0.5 at t = 0.5.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// The match is exact and case-sensitive. A new Ease needs a row here as well as a case in
// Evaluate.
std::optional<Ease> EaseFromName(std::string_view n) {
    static const std::pair<std::string_view, Ease> names[] = {
        {"Linear", Ease::Linear}, {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo}, {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
    for (auto& [name, e] : names)
        if (name == n) return e;
    return std::nullopt;
}

}  // namespace engine
