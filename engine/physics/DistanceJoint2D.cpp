/*
 * Turns the stored distance settings into a Box2D distance joint. The setters only record values
 * and call Changed(), which remakes a joint that is in a world, so Build is where lengths, limits
 * and stiffness are worked out. Distances are kept in world units and divided by unitsPerMetre()
 * on the way to the solver.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

namespace {
b2DistanceJoint* Native(void* j) { return static_cast<b2DistanceJoint*>(static_cast<b2Joint*>(j)); }
}  // namespace

void DistanceJoint2D::Build(detail::JointBuilder& b) {
    b2DistanceJointDef def;
    def.bodyA = b.selfBody;
    def.bodyB = b.otherBody;
    def.localAnchorA = b.SelfAnchor();
    def.localAnchorB = b.OtherAnchor();
    float u = unitsPerMetre();
    // Measured once, then kept across rebuilds, so changing the spring does not adopt the current
    // gap as the new length. A cleared configured() or SetAutoConfigureDistance makes it measure
    // again.
    if (autoDistance_ && (!configured() || !distanceResolved_)) {
        distanceResolved_ = true;
        b2Vec2 pa = b.selfBody->GetWorldPoint(def.localAnchorA), pb = b.otherBody->GetWorldPoint(def.localAnchorB);
        distance_ = b2Distance(pa, pb) * u;
    }
    // The slop floor keeps coincident anchors from giving a zero length. 150 units at 100 per
    // metre become 1.5.
    float len = std::max(distance_ / u, b2_linearSlop);
    def.length = len;
    def.minLength = maxOnly_ ? 0.f : len;
    def.maxLength = len;
    if (frequency_ > 0) b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    // A spring pulls towards `length` and is held by min/max; open the range so it can swing.
    if (frequency_ > 0 && !maxOnly_) def.minLength = 0, def.maxLength = 1e6f;
    b.Create(def);
}

void DistanceJoint2D::SetDistance(float d) {
    distance_ = std::max(d, 0.f);
    // Left on, auto-configuration could overwrite this value in Build.
    autoDistance_ = false;
    Changed();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    distanceResolved_ = false;
    Changed();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxOnly_ = on;
    Changed();
}

void DistanceJoint2D::SetSpring(float frequencyHz, float dampingRatio) {
    frequency_ = std::max(frequencyHz, 0.f);
    dampingRatio_ = std::max(dampingRatio, 0.f);
    Changed();
}

float DistanceJoint2D::currentDistance() const {
    auto* j = Native(nativeJoint());
    return j ? b2Distance(j->GetAnchorA(), j->GetAnchorB()) * unitsPerMetre() : 0.f;
}

}  // namespace engine
