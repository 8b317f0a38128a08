/*
 * Keeps points inside court rectangles, steps them towards a target and converts between screen
 * and world through the main camera. The conversions flip y because the canvas counts down from
 * the top: at height 1000, pixel y 200 becomes canvas y 800. Without a camera they return the
 * point unchanged.
 */
#include "game/minigames/games/duel/CourtMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace pofo {

using engine::Vec2;

// Needs min no greater than max on both axes, as std::clamp is undefined otherwise.
Vec2 CourtRect::Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }

Vec2 CourtRect::RandomPoint() const {
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y)};
}

Vec2 CourtMath::MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (maxStep <= 0) return from;
    // From (0, 0) to (3, 4) the length is 5, so a step of 2 gives (1.2, 1.6). Returning the target
    // here also keeps a zero length out of the division.
    if (length <= maxStep || length < 1e-5f) return to;
    return {from.x + d.x / length * maxStep, from.y + d.y / length * maxStep};
}

Vec2 CourtMath::ScreenToWorld(Vec2 screen) {
    engine::Camera* cam = engine::Camera::main();
    const Vec2 size = engine::Screen::size();
    if (!cam) return screen;
    // The camera's canvas points down; screen pixels point up.
    const engine::Vec3 w = cam->CanvasToWorld({screen.x, size.y - screen.y}, size);
    return {w.x, w.y};
}

Vec2 CourtMath::WorldToScreen(Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    const Vec2 size = engine::Screen::size();
    if (!cam) return world;
    const Vec2 c = cam->WorldToCanvas({world.x, world.y, 0.f}, size);
    return {c.x, size.y - c.y};
}

}  // namespace pofo
