#pragma once
// Where new particles start and which way they fly, in the system's local space (y up,
// angles counter-clockwise from +x, in degrees).
#include "engine/core/Math.h"
#include "engine/render/ParticleValues.h"

namespace engine {

enum class EmitterShape {
    Point,   // from the centre along `direction`
    Circle,  // from inside the arc (or its rim), flying outwards from the centre
    Box,     // from inside `boxSize`, along `direction`
    Cone,    // from the centre (or a disc of `radius` across it), within `angle` of `direction`
};

struct EmissionShape {
    EmitterShape shape = EmitterShape::Cone;
    float direction = 90.f;       // up
    float angle = 25.f;           // cone: full opening angle
    float radius = 0.f;           // circle: radius; cone: half the width of its base
    float radiusThickness = 1.f;  // circle: 1 fills the disc, 0 emits from the rim only
    float arc = 360.f;            // circle: sweep starting at `direction - arc / 2`
    Vec2 boxSize{1.f, 1.f};
    // 0..1: blends each start direction towards a random one (dust, sparkles).
    float randomizeDirection = 0.f;

    struct Sample {
        Vec2 position;
        Vec2 direction;  // unit length
    };
    Sample Pick(ParticleRandom& rng) const;
};

}  // namespace engine
