/*
 * Drives the rolling ball. Update tests the ground, queues taps and lets the buffer flip gravity
 * once the ball is grounded, then sets the forward speed and turns the picture. FixedUpdate adds
 * the pull of gravity. Both steer the same body, so Update keeps the vertical speed and
 * FixedUpdate the horizontal one.
 */
#include "game/minigames/games/ball/BallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/blocks/InputBuffer.h"
#include "game/minigames/games/tapkit/TapInput.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void BallController::Awake() {
    TapRunner::Awake();
    instance = this;
}

void BallController::OnDestroy() {
    // The check keeps an old ball from clearing the pointer of a newer one.
    if (instance == this) instance = nullptr;
}

void BallController::Mini() { transform().SetLocalScale({0.65f, 0.65f, 1.f}); }

// Keeps the distance run and resets only the height. Queued taps are dropped, or one from before
// the revive could flip the ball at once.
void BallController::Revive() {
    gravityScale = 1.f;
    engine::Vec3 p = startPosition;
    p.x = transform().position().x;
    transform().SetPosition(p);
    if (rb) {
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0, 0});
    }
    if (inputBuffer) inputBuffer->inputBuffer.clear();
    StartMoving();
}

bool BallController::GroundTest() const {
    engine::QueryOptions2D options;
    options.ignore = &gameObject();
    options.includeTriggers = false;
    const engine::Vec3 p = transform().position();
    // The ray shrinks with the ball: after Mini it is 0.41 x 0.65, about 0.27.
    const float reach = kGroundRay * transform().localScale().y;
    return bool(engine::Physics2D::Raycast({p.x, p.y}, {0.f, gravityScale > 0 ? -1.f : 1.f}, reach, options));
}

void BallController::Update() {
    if (!canMove || dead_) {
        // A waiting ball is held still, but a dead one keeps its velocity.
        if (rb && !dead_) rb->SetVelocity({0, 0});
        return;
    }
    if (CheckBounds()) return;
    isGrounded = GroundTest();
    // Taps are queued here rather than by the buffer itself, so that keys count and touches
    // on the game's buttons do not.
    if (inputBuffer && TapInput::Tapped()) inputBuffer->inputBuffer.push_back(engine::Time::time());
    if (inputBuffer)
        inputBuffer->ProcessBufferedInput([this] { return isGrounded && MinigameMenu::GameInputAllowed(); }, [this] {
            gravityScale = -gravityScale;
            // Cleared at once so that the condition above fails until the next ground test.
            isGrounded = false;
            if (hint) hint->SetActive(false);
            if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_swoosh");
        });
    if (rb) rb->SetVelocity({Speed(), rb->velocity().y});
    // At the default speed this is 350 degrees per second, and its sign turns with gravity so the
    // ball rolls the right way on the ceiling.
    const float spin = rotSpeed * Speed() * 7.f * engine::Time::deltaTime() * gravityScale;
    if (pofoAppereance) {
        engine::Vec3 e = pofoAppereance->transform().localEulerAngles();
        e.z -= spin;
        pofoAppereance->transform().SetLocalEulerAngles(e);
    }
}

void BallController::FixedUpdate() {
    if (!canMove || dead_ || !rb) return;
    engine::Vec2 v = rb->velocity();
    v.y += gravity * gravityScale * engine::Time::fixedDeltaTime();
    rb->SetVelocity(v);
}

}  // namespace pofo
