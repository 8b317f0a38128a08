/*
 * Picks a random start position and a unit direction in the system's local space. The shape sets
 * them first; `randomizeDirection` may then bend the direction but leaves the position alone.
 */
#include "engine/render/ParticleShape.h"

#include <cmath>

#include "engine/render/Geometry.h"

namespace engine {
namespace {

Vec2 Unit(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

EmissionShape::Sample EmissionShape::Pick(ParticleRandom& rng) const {
    Sample s{{}, Unit(direction)};
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            float a = direction - arc * 0.5f + arc * rng.Value();
            // Uniform over the ring between (1 - thickness) * radius and radius.
            float inner = 1.f - Mathf::Clamp01(radiusThickness);
            // The root makes equal areas equally likely: on a full disc of radius 2, a draw of
            // 0.25 gives r = 1, which encloses a quarter of the area.
            float r = radius * std::sqrt(inner * inner + (1.f - inner * inner) * rng.Value());
            s.direction = Unit(a);
            s.position = s.direction * r;
            break;
        }
        case EmitterShape::Box:
            s.position = {(rng.Value() - 0.5f) * boxSize.x, (rng.Value() - 0.5f) * boxSize.y};
            break;
        case EmitterShape::Cone: {
            // Half the opening to either side: angle 100 gives -50 to 50.
            float off = (rng.Value() - 0.5f) * angle;
            s.direction = Unit(direction + off);
            if (radius > 0.f) {
                // Across the base, leaning with the particle's own direction like a nozzle.
                float across = (rng.Value() * 2.f - 1.f) * radius;
                s.position = Perp(Unit(direction)) * across;
            }
            break;
        }
    }
    if (randomizeDirection > 0.f) {
        Vec2 r = Unit(rng.Value() * 360.f);
        Vec2 mixed = Lerp(s.direction, r, Mathf::Clamp01(randomizeDirection));
        // An even blend of opposite directions cancels to almost nothing and has no usable
        // direction, so the random one is taken.
        s.direction = mixed.Length() > 1e-4f ? Normalize(mixed) : r;
    }
    return s;
}

}  // namespace engine
