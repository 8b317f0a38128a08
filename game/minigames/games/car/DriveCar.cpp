/*
 * Turns keyboard and touch into torque on the wheels and body, and runs the nitro, the magnet, the
 * crash and the restart of one vehicle. Update settles moveInput once a frame; FixedUpdate spends
 * it on the rigid bodies. canMove gates both: StartMoving and RestorePosition raise it, StopMoving
 * drops it. The bodies, anchors and og speeds are set from outside before driving starts, and a
 * null tire or body is skipped.
 */
#include "game/minigames/games/car/DriveCar.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"

namespace pofo {

void DriveCar::Awake() { instance = this; }

void DriveCar::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A touch exactly on the middle line counts as the right half. Keyboard and finger add up before
// the clamp, so the right arrow plus a left-half finger gives 1 - 1 = 0.
float DriveCar::ProcessInput(float keyboard, bool held, float touchX, float screenWidth) {
    const float touch = held ? (touchX < screenWidth * 0.5f ? -1.f : 1.f) : 0.f;
    return std::clamp(keyboard + touch, -1.f, 1.f);
}

void DriveCar::StopMoving() {
    canMove = false;
    moveInput = 0.f;
}

// fmod keeps the angle's sign, hence a correction on both sides: 350 becomes -10, -190 becomes 170
// and -180 becomes 180.
float DriveCar::Tilt() const {
    float a = std::fmod(transform().eulerAngles().z, 360.f);
    if (a > 180.f) a -= 360.f;
    if (a <= -180.f) a += 360.f;
    return a;
}

void DriveCar::Flipped() {
    if (GameOverPanel::isGameOver() || !canMove) return;
    engine::Log::Info("Game Over");
    // With canMove down before the game over is raised, further roof contacts return at the guard
    // above.
    StopMoving();
    MinigameMenu::GameOver();
}

void DriveCar::FlipOver() {
    if (!carRb) return;
    const engine::Vec2 at = carRb->position() + engine::Vec2{0.f, 1.5f};
    carRb->SetPosition(at);
    carRb->SetRotation(180.f);
    carRb->SetVelocity({0.f, 0.f});
    carRb->SetAngularVelocity(0.f);
    for (auto [tire, anchor] : {std::pair{frontTire, frontAnchor}, std::pair{backTire, backAnchor}}) {
        if (!tire) continue;
        // Turned by 180 degrees, an offset of (1.45, -0.7) becomes (-1.45, 0.7), so the anchor is
        // subtracted.
        tire->SetPosition(at - anchor);
        tire->SetVelocity({0.f, 0.f});
    }
}

void DriveCar::RestorePosition() {
    if (!carRb) return;
    const engine::Vec2 at = carRb->position() + engine::Vec2{0.f, 3.f};
    carRb->SetPosition(at);
    carRb->SetRotation(0.f);
    carRb->SetVelocity({2.f, 0.f});
    carRb->SetAngularVelocity(0.f);
    // The wheels are bodies of their own: they move along and get the same velocity, or the joints
    // would be stretched.
    for (auto [tire, anchor] : {std::pair{frontTire, frontAnchor}, std::pair{backTire, backAnchor}}) {
        if (!tire) continue;
        tire->SetPosition(at + anchor);
        tire->SetRotation(0.f);
        tire->SetVelocity({2.f, 0.f});
        tire->SetAngularVelocity(0.f);
    }
    canMove = true;
}

void DriveCar::StartNitro() {
    // A second pickup restarts the five seconds; the old timer would otherwise end the new boost
    // early.
    engine::StopRoutine(nitro_);
    nitroActive_ = true;
    if (nitroParticles) {
        nitroParticles->emission.rateOverTime = 10.f;
        nitroParticles->Play();
    }
    if (nitroFlame) nitroFlame->SetActive(true);
    MinigameShake::Explosion();
    // Taken from ogSpeed, not speed, so overlapping nitros stay at 150 * 4 = 600 with the
    // defaults.
    speed = ogSpeed * 4.f;
    // The whole vehicle is pushed: shoving the body alone would yank it back over its wheels.
    for (engine::Rigidbody2D* rb : {carRb, frontTire, backTire})
        if (rb) rb->SetVelocity(rb->velocity() + engine::Vec2{kNitroPush, 0.f});
    nitro_ = engine::StartRoutine(this, NitroTimer());
}

engine::Routine DriveCar::NitroTimer() {
    co_await engine::Wait::Seconds(kNitroSeconds);
    speed = ogSpeed;
    rotSpeed = ogRotSpeed;
    nitroActive_ = false;
    if (nitroParticles) nitroParticles->Stop();
    if (nitroFlame) nitroFlame->SetActive(false);
}

void DriveCar::AttractItems() {
    InfiniteTerrainAccomodator* terrain = InfiniteTerrainAccomodator::instance;
    if (!terrain) return;
    const engine::Vec3 me = transform().position();
    for (PoolableObject* item : terrain->itemPool.pooledItems) {
        if (!item->gameObject().activeInHierarchy()) continue;
        std::string name = item->gameObject().name();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (name.find("coin") == std::string::npos) continue;
        const engine::Vec3 p = item->transform().position();
        const float dx = std::fabs(p.x - me.x);
        if (dx == 0.f) continue;
        // The step is a fraction of the way: with a frame of 0.02 s and dx 3 it is 0.02 * 6 / 3 =
        // 0.04, so x closes at 6 units per second. The clamp keeps a near coin from overshooting.
        const float t = std::clamp(engine::Time::deltaTime() * kMagnetSpeed / dx, 0.f, 1.f);
        item->transform().SetPosition(p + (me - p) * t);
    }
}

void DriveCar::Update() {
    if (!canMove || !MinigameMenu::GameInputAllowed()) {
        moveInput = 0.f;
        // A finger held through a pause has to lift and land again before it drives.
        tracking_ = false;
        return;
    }
    bool held = false;
    float touchX = 0.f;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // A finger that lands on the pause button does not drive.
        if (t.phase == engine::TouchPhase::Began)
            tracking_ = !engine::ui::EventSystem::IsPointerOverGameObject(t.fingerId);
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) tracking_ = false;
        else if (tracking_) {
            held = true;
            touchX = t.position.x;
        }
    }
    moveInput = ProcessInput(engine::Input::GetAxis("Horizontal"), held, touchX, float(engine::Screen::width()));
    if (hasMagnet) AttractItems();
}

void DriveCar::FixedUpdate() {
    if (!canMove) return;
    const float dt = engine::Time::fixedDeltaTime();
    // Past top speed the motor only brakes or reverses, so the car keeps a pace the hills can
    // take (a wheel's spin is in degrees per second, clockwise forward).
    const float top = maxSpeed * (nitroActive_ ? kNitroTopSpeed : 1.f) / wheelRadius * 57.29578f;
    for (engine::Rigidbody2D* tire : {frontTire, backTire}) {
        if (!tire) continue;
        const float spin = -tire->angularVelocity();
        // Only torque along the present spin is held back, so braking works at any speed. With the
        // defaults top is 13 / 0.7 * 57.3, about 1064 degrees per second, or about 1702 on nitro.
        if (moveInput * spin > 0.f && std::fabs(spin) >= top) continue;
        tire->AddTorque(-moveInput * speed * dt);
    }
    if (carRb) carRb->AddTorque(-moveInput * rotSpeed * dt);
}

}  // namespace pofo
