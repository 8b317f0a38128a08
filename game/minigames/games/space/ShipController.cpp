/*
 * Flies the saucer: Update reads the touch and sets forward speed, size and tilt, while
 * FixedUpdate changes the vertical speed by the holding flag that Update left. waitingForTouch
 * gates both, so a revived ship hovers until the player touches. Pickups and Mini only set
 * desiredSize, and Update eases the real size towards it.
 */
#include "game/minigames/games/space/ShipController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/blocks/ItemPool.h"
#include "game/minigames/games/tapkit/TapInput.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {
void Boost() {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("boost");
}
}  // namespace

void ShipController::Awake() {
    TapRunner::Awake();
    instance = this;
}

void ShipController::OnDestroy() {
    // Cleared only if it still points here, so that a newer ship's pointer survives.
    if (instance == this) instance = nullptr;
}

void ShipController::Mini() {
    alwaysMini = true;
    desiredSize = kMiniSize;
}

void ShipController::MiniSize() {
    // A new pickup restarts the wait: with pickups at 0 and 3 seconds the ship grows back at 7,
    // not at 4.
    engine::StopRoutine(miniTimer_);
    desiredSize = kMiniSize;
    miniTimer_ = engine::StartRoutine(this, MiniTimer());
}

engine::Routine ShipController::MiniTimer() {
    co_await engine::Wait::Realtime(kMiniSeconds);
    // Checked after the wait, so a call to Mini in the meantime also keeps the ship small.
    if (alwaysMini) co_return;
    desiredSize = 1.f;
    Boost();
}

void ShipController::Revive() {
    engine::Vec3 p = transform().position();
    p.y = startY;
    transform().SetPosition(p);
    transform().SetLocalEulerAngles({0, 0, 0});
    if (rb) {
        // The body is moved along with the transform and stopped, so that physics doesn't go on
        // from the old place and speed.
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0, 0});
    }
    waitingForTouch = true;
    if (hint) hint->SetActive(true);
    StartMoving();
}

void ShipController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (dead_ || !other.gameObject().CompareTag("PowerUpSize")) return;
    // Taken once: back to its pool at once, before another step can see it.
    if (auto* item = other.gameObject().GetComponentInParent<PoolableObject>()) item->Despawn();
    else other.gameObject().SetActive(false);
    MiniSize();
    MinigameShake::Light();
    Boost();
}

void ShipController::Update() {
    holding = canMove && !dead_ && TapInput::Held();
    if (waitingForTouch && holding) {
        waitingForTouch = false;
        if (hint) hint->SetActive(false);
    }
    if (thruster) thruster->emission.rateOverTime = holding ? 40.f : 0.f;
    if (!canMove || dead_) return;
    if (waitingForTouch) {
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    if (CheckBounds()) return;
    engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    v.x = horizontalSpeed;
    if (rb) rb->SetVelocity(v);
    // Share of the gap closed this frame: 0.25 at 60 frames a second. The clamp keeps a long frame
    // from overshooting.
    const float k = std::clamp(engine::Time::deltaTime() * 15.f, 0.f, 1.f);
    const float size = transform().localScale().x;
    const float next = size + (desiredSize - size) * k;
    transform().SetLocalScale({next, next, 1.f});
    // Takes 35% of the flight angle in degrees: a velocity of (5, 5) is 45 degrees and gives a
    // tilt of 15.75.
    const float heading = std::atan2(v.y, v.x) * 57.29578f * 0.35f;
    const float now = transform().localEulerAngles().z;
    transform().SetLocalEulerAngles({0, 0, now + (heading - now) * k});
}

void ShipController::FixedUpdate() {
    if (!canMove || dead_ || waitingForTouch || !rb) return;
    engine::Vec2 v = rb->velocity();
    // Gravity is negative by default, so holding flips it into a push up: with a step of 0.02
    // seconds v.y changes by +0.4 or -0.4.
    v.y += (holding ? -gravity : gravity) * engine::Time::fixedDeltaTime();
    rb->SetVelocity(v);
}

}  // namespace pofo
