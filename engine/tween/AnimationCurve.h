#pragma once
// A keyed curve: value over time through cubic Hermite segments, each key with its own
// in and out slope. Outside the keys the curve clamps, loops or ping-pongs. Scene data uses
// it for tuning shapes (happiness to expression, fall-offs); content files give the keys as a
// JSON array (see AnimationCurveJson.h).
#include <span>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    // Slopes (value per time unit) arriving at and leaving the key. An infinite slope makes
    // the segment on that side a step: it holds the earlier key's value up to the later key.
    float inTangent = 0;
    float outTangent = 0;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys with a time already present replace the earlier one.
    explicit AnimationCurve(std::span<const CurveKey> keys);
    AnimationCurve(std::initializer_list<CurveKey> keys);

    // A straight line through (t0, v0) and (t1, v1): both tangents are the slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: smooth start and stop (a smoothstep between the values).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // No keys: 0. One key: its value everywhere.
    float Evaluate(float time) const;

    void AddKey(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    // How times before the first key and after the last one map into the keyed range.
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

private:
    float Wrapped(float time) const;
    std::vector<CurveKey> keys_;
};

}  // namespace engine
