/*
 * Moves the climbing body and draws the camera up after it. FixedUpdate notes the feet height and
 * adds gravity; Platform::Touch compares that height with the platform's top and calls Bounce,
 * which sets the upward speed and raises cameraTarget, and LateUpdate eases the camera towards it.
 * Update turns input into sideways speed and ends the game below the view. Steering and gravity
 * act only between StartMoving and StopMoving.
 */
#include "game/minigames/games/climb/DoodleJumpController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/climb/Platform.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void DoodleJumpController::Awake() {
    instance = this;
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void DoodleJumpController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float DoodleJumpController::Feet() const { return transform().position().y - kRadius; }

float DoodleJumpController::VerticalSpeed() const { return rb ? rb->velocity().y : 0.f; }

void DoodleJumpController::StartMoving() {
    canMove = true;
    // The tilt at this moment becomes neutral, so the device can be held at any comfortable angle.
    initialTilt = engine::Input::acceleration();
    if (pofoAppereance) pofoAppereance->SetActive(true);
}

void DoodleJumpController::StopMoving() {
    canMove = false;
    if (rb) rb->SetVelocity({0, 0});
}

// Every landing resets the upward speed, but only the first one on a platform gets past
// hasGivenPoint to the rewards. With a jumpForce of 10 and a gravity of -12 the rise is about 100
// / 24 = 4.2, enough to clear rows 3 apart.
void DoodleJumpController::Bounce(Platform& platform) {
    if (!canMove || !rb) return;
    rb->SetVelocity({rb->velocity().x, platform.jumpForce});
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_wing");
    if (platform.hasGivenPoint) return;
    platform.hasGivenPoint = true;
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    DificultyIncreasing::IncreaseDificulty();
    if (timeBar) timeBar->AddTime(1.f);
    const engine::Vec3 p = platform.transform().position();
    if (cameraTarget < p.y) cameraTarget = p.y;
    // Blue platforms slide, so a position saved from one would soon be empty air; only green ones
    // serve for Respawn.
    if (platform.platformType == PlatformType::Green) lastPlatformPos = p;
}

void DoodleJumpController::Respawn() {
    engine::Vec3 p = lastPlatformPos;
    p.y += 3.f;
    transform().SetPosition(p);
    if (rb) {
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0, 0});
    }
    DificultyIncreasing::StopIncreasing();
    StartMoving();
}

void DoodleJumpController::Update() {
    if (!canMove || !rb) return;
    // Bounds: the kill zone under the view follows the camera.
    if (playerCamera && transform().position().y < playerCamera->transform().position().y - playerCamera->orthographicSize - 0.5f) {
        // Clearing canMove first makes the next Update return early, so GameOver is called once
        // per fall.
        StopMoving();
        MinigameMenu::GameOver();
        return;
    }
    float axis = 0;
    if (MinigameMenu::GameInputAllowed())
        axis = std::clamp(engine::Input::GetAxis("Horizontal") + (engine::Input::acceleration().x - initialTilt.x) * 1.5f, -1.f, 1.f);
    const engine::Vec2 v = rb->velocity();
    // Closes part of the gap to the wanted speed each frame: about a third at 60 fps (0.0167 *
    // 20). The clamp stops an overshoot on frames longer than 0.05 s.
    const float k = std::clamp(engine::Time::deltaTime() * 20.f, 0.f, 1.f);
    rb->SetVelocity({v.x + (movementSpeed * axis - v.x) * k, v.y});
}

void DoodleJumpController::FixedUpdate() {
    // Taken before gravity and before the canMove check, so Platform::Touch has a fresh height
    // even while movement is off.
    feetBeforeStep_ = Feet();
    if (!canMove || !rb) return;
    engine::Vec2 v = rb->velocity();
    v.y += gravity * (v.y < 0 ? 2.f : 1.f) * engine::Time::fixedDeltaTime();
    rb->SetVelocity(v);
}

void DoodleJumpController::LateUpdate() {
    if (!playerCamera) return;
    engine::Vec3 c = playerCamera->transform().position();
    const float want = cameraTarget + 2.5f;
    if (want > c.y) c.y += (want - c.y) * std::clamp(engine::Time::deltaTime() * 5.f, 0.f, 1.f);
    playerCamera->transform().SetPosition(c);
    viewCenterX = c.x;
}

}  // namespace pofo
