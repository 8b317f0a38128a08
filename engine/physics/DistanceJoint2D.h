#pragma once
// Keeps the two anchors `distance` apart: a rod, a rope (maxDistanceOnly) or, with a
// frequency, a spring.
#include "engine/physics/Joint2D.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
public:
    // The connected anchor is a point of its own (the connected body's origin unless set),
    // never taken from `anchor`: that would make every distance zero.
    DistanceJoint2D() { SetAutoConfigureConnectedAnchor(false); }
    // With auto-configuration the distance is the anchors' distance when the joint is made.
    float distance() const { return distance_; }
    void SetDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on);
    // Only the maximum holds: the anchors may come closer (a rope).
    bool maxDistanceOnly() const { return maxOnly_; }
    void SetMaxDistanceOnly(bool on);
    // 0 = rigid; else a spring of this frequency (Hz) and damping ratio.
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void SetSpring(float frequencyHz, float dampingRatio);

    float currentDistance() const;

protected:
    void Build(detail::JointBuilder& b) override;

private:
    float distance_ = 1;
    bool autoDistance_ = true, maxOnly_ = false, distanceResolved_ = false;
    float frequency_ = 0, dampingRatio_ = 0;
};

}  // namespace engine
