/*
 * Implements the world settings, collision filters, counters and console command on top of each
 * scene's PhysicsWorld2D. Settings fetch the world with Get, while the counters use Find and
 * report 0 when there is none. Values are converted between world units and solver metres at this
 * boundary. The layer matrix is shared by all worlds, so a change to it ends in RefilterAll,
 * whereas an ignored pair is kept by the world of its first collider's object.
 */
#include "engine/physics/Physics2D.h"

#include <cstdio>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

namespace engine {

using detail::PhysicsWorld2D;

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Vec2 Physics2D::gravity(const Scene* scene) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get(scene);
    return w.FromB2(w.world().GetGravity());
}

void Physics2D::SetGravity(Vec2 g, const Scene* scene) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get(scene);
    w.world().SetGravity(w.ToB2(g));
    // Sleeping bodies are not integrated, so without waking them a resting body would ignore the
    // new gravity. Slots without an owner are skipped.
    for (auto* s : w.bodies())
        if (s->owner) s->body->SetAwake(true);
}

float Physics2D::unitsPerMetre(const Scene* scene) { return PhysicsWorld2D::Get(scene).upm(); }

bool Physics2D::SetUnitsPerMetre(float units, const Scene* scene) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get(scene);
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(units > 0)) {
        Log::Error("Physics2D::SetUnitsPerMetre needs a positive scale");
        return false;
    }
    // The world's own ground body, if made, does not count: with it a count of 1 still passes, and
    // 2 is refused.
    if (w.world().GetBodyCount() > (w.ground_ ? 1 : 0)) {
        Log::Error("Physics2D::SetUnitsPerMetre must run before the scene makes bodies or colliders");
        return false;
    }
    Vec2 g = gravity(scene);
    w.SetUpm(units);
    // Gravity stays the same in metres: 9.81 m/s² is 981 units/s² at 100 units per metre.
    w.world().SetGravity(w.ToB2(g * units));
    return true;
}

// Counts below 1 are raised to 1, so each solver phase runs at least once per step.
void Physics2D::SetIterations(int velocityIterations, int positionIterations, const Scene* scene) {
    PhysicsWorld2D::Get(scene).SetIterations(velocityIterations < 1 ? 1 : velocityIterations,
                                             positionIterations < 1 ? 1 : positionIterations);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error("IgnoreLayerCollision: layers are 0..31, got " + std::to_string(layerA) + " and " +
                   std::to_string(layerB));
        return;
    }
    // Writes one direction of the pair. Both calls are needed to keep the matrix symmetric:
    // ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5, so a lookup gives the same answer
    // in either order.
    auto set = [ignore](int row, int col) {
        LayerMask2D& r = detail::LayerMatrixRow(row);
        r = ignore ? r & ~LayerBit(col) : r | LayerBit(col);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs that already exist were filtered under the old matrix and have to be judged again.
    PhysicsWorld2D::RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return (GetLayerCollisionMask(layerA) & LayerBit(layerB)) == 0;
}

LayerMask2D Physics2D::GetLayerCollisionMask(int layer) {
    // An unknown layer reads as colliding with everything, and the matrix is not indexed out of
    // range.
    return layer < 0 || layer > 31 ? kAllLayers : detail::LayerMatrixRow(layer);
}

void Physics2D::ResetLayerCollisionMatrix() {
    for (int i = 0; i < 32; ++i) detail::LayerMatrixRow(i) = kAllLayers;
    PhysicsWorld2D::RefilterAll();
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    PhysicsWorld2D::For(a.gameObject()).SetIgnored(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return PhysicsWorld2D::For(a.gameObject()).Ignored(&a, &b);
}

namespace {
// Counts the slots that pass `live`. The lists can hold slots that no longer have an owner, so
// their size alone would be too high. `list` is a member pointer, which lets bodies, colliders and
// joints share this loop.
template <class Slot, class Pred>
int CountLive(const Scene* scene, const std::vector<Slot*>& (PhysicsWorld2D::*list)() const, Pred live) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find(scene);
    int n = 0;
    if (w)
        for (auto* s : (w->*list)()) n += live(*s) ? 1 : 0;
    return n;
}
}  // namespace

int Physics2D::bodyCount(const Scene* scene) {
    return CountLive(scene, &PhysicsWorld2D::bodies, [](auto& s) { return s.owner != nullptr; });
}

int Physics2D::colliderCount(const Scene* scene) {
    // A collider may own a slot that has no fixture; it is counted only when it has both.
    return CountLive(scene, &PhysicsWorld2D::colliders, [](auto& s) { return s.owner && s.fixture; });
}

int Physics2D::jointCount(const Scene* scene) {
    return CountLive(scene, &PhysicsWorld2D::joints, [](auto& s) { return s.owner && s.joint; });
}

int Physics2D::contactCount(const Scene* scene) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find(scene);
    return w ? w->pairCount(false) : 0;
}

int Physics2D::triggerCount(const Scene* scene) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find(scene);
    return w ? w->pairCount(true) : 0;
}

int Physics2D::stepCount(const Scene* scene) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find(scene);
    return w ? int(w->steps()) : 0;
}

std::string Physics2D::Describe(const Scene* scene) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get(scene);
    int awake = 0;
    // Disabled bodies are part of `bodies` but not of `awake`, so the two can differ even when
    // nothing sleeps.
    for (auto* s : w.bodies()) awake += s->owner && s->body->IsEnabled() && s->body->IsAwake() ? 1 : 0;
    Vec2 g = gravity(scene);
    char buf[256];
    // snprintf cuts the line at the buffer size instead of writing past it.
    std::snprintf(buf, sizeof buf,
                  "bodies=%d awake=%d colliders=%d joints=%d contacts=%d triggers=%d gravity=%.3f,%.3f unitsPerMetre=%g",
                  bodyCount(scene), awake, colliderCount(scene), jointCount(scene), contactCount(scene),
                  triggerCount(scene), g.x, g.y, w.upm());
    return buf;
}

void Physics2D::RegisterConsoleCommands() {
    Console::Register("physics", "[gravity X Y]", [](const Console::Args& a) -> std::string {
        if (a.empty()) return Describe();
        // The arguments exclude the command's name: `physics gravity 0 -5` arrives as three. The
        // reply is the state after the change, so the caller sees what was applied.
        if (a.size() == 3 && a[0] == "gravity") {
            SetGravity({ParseFloatArg(a[1]), ParseFloatArg(a[2])});
            return Describe();
        }
        // Any other form, such as `gravity` with one number, ends here and changes nothing.
        throw ConsoleError("expected no arguments or 'gravity X Y'");
    });
}

}  // namespace engine
