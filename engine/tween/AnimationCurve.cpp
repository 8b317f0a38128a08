/*
 * Keeps a curve's keys sorted by time and evaluates the curve between them. The constructors and
 * factories feed their keys through AddKey, which keeps the order that the binary search in
 * Evaluate relies on. Evaluate first maps the time into the keyed range with Wrapped, then finds
 * the two keys around it and blends them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::span<const CurveKey> keys) {
    for (const CurveKey& k : keys) AddKey(k);
}

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys)
    : AnimationCurve(std::span<const CurveKey>(keys.begin(), keys.size())) {}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With equal times the slope would divide by zero. The second key then replaces the first,
    // leaving one key with value v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}};
}

void AnimationCurve::AddKey(CurveKey key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

float AnimationCurve::Wrapped(float time) const {
    const float start = startTime(), end = endTime(), length = end - start;
    const bool before = time < start;
    if (!before && time <= end) return time;
    CurveWrap wrap = before ? preWrap : postWrap;
    if (wrap == CurveWrap::Clamp || length <= 0) return before ? start : end;
    // Two lengths cover one there-and-back trip. With keys from 0 to 4, time 5 gives offset 5:
    // Loop yields 1, PingPong yields 8 - 5 = 3.
    float offset = std::fmod(time - start, 2.f * length);
    // fmod keeps the sign of its input, so times before the start need shifting up: -1 becomes 7.
    if (offset < 0) offset += 2.f * length;
    if (wrap == CurveWrap::Loop) return start + std::fmod(offset, length);
    return start + (offset <= length ? offset : 2.f * length - offset);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    float t = Wrapped(time);
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const CurveKey& k) { return v < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    const CurveKey& a = *(hi - 1);
    const CurveKey& b = *hi;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // s runs from 0 to 1 over the segment, so slopes per time unit are scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
