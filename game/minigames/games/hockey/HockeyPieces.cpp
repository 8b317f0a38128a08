/*
 * Moves the two kinds of paddle and runs the life of the puck from one goal to the next. Update
 * turns a finger into a target and FixedUpdate turns targets into body velocities, so hits come
 * out of the physics. The puck's OnEnable is the one place that starts a round: a goal hides the
 * puck and shows it again later, and an escaped or stuck puck is switched off and on to get there
 * too.
 */
#include "game/minigames/games/hockey/HockeyPieces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

using engine::Random;
using engine::Vec2;

namespace {
void Sound(const std::string& name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}
Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }
}  // namespace

// Gives the body the velocity that takes it to the target within one physics step, or as far as
// maxSpeed allows. With a step of 0.02 s, a limit of 10 and a target 3 away, it moves 0.2 at speed
// 10; on the target the velocity is 0. The velocity lasts until it is set again, so call this each
// step.
void DrivePaddle(engine::Rigidbody2D& body, Vec2 target, float maxSpeed) {
    const float dt = engine::Time::fixedDeltaTime();
    const Vec2 from = body.position();
    const Vec2 to = CourtMath::MoveTowards(from, target, maxSpeed * dt);
    body.SetVelocity({(to.x - from.x) / dt, (to.y - from.y) / dt});
}

// The player's paddle.

void HockeyPlayer::Awake() {
    // Two paddles can exist at once, so isTop must be set before Awake runs, or the top one would
    // take the place of instance.
    if (isTop) top = this;
    else instance = this;
    grip.hits = [this](Vec2 world) { return Inside(world); };
}

void HockeyPlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (top == this) top = nullptr;
}

Vec2 HockeyPlayer::position() const { return Flat(transform().position()); }

bool HockeyPlayer::Inside(Vec2 world) const {
    const Vec2 p = position();
    // playerSize is measured from the centre to each side: a value of 0.8 accepts touches across
    // 1.6 units.
    return std::fabs(world.x - p.x) < playerSize.x && std::fabs(world.y - p.y) < playerSize.y;
}

void HockeyPlayer::Update() {
    if (!canMove) {
        // Without this the last target would stay and FixedUpdate would keep driving the paddle to
        // it.
        target_.reset();
        return;
    }
    const auto point = grip.Update();
    wasJustClicked = !grip.isOverMe;
    // A finger beyond the bounds holds the paddle at their edge, and no finger means no target,
    // which stops it.
    target_ = point ? std::optional<Vec2>(bounds.Clamp(*point)) : std::nullopt;
}

void HockeyPlayer::FixedUpdate() {
    if (!body) return;
    if (target_) DrivePaddle(*body, *target_, kMaxSpeed);
    else body->SetVelocity({0, 0});
}

// The computer's paddle.

void HockeyAi::FixedUpdate() {
    if (!body || !Puck) return;
    const Vec2 puck = Flat(Puck->transform().position());
    float speed;
    if (puck.y < halfLineY) {
        if (isFirstTimeInOpponentsHalf) {
            // The offset is drawn once for each stay of the puck in the player's half. A new one
            // each step would make the paddle jitter; the flag is set again when the puck crosses
            // over.
            isFirstTimeInOpponentsHalf = false;
            offsetXFromTarget = Random::Range(-1.f, 1.f);
        }
        targetPosition = {std::clamp(puck.x + offsetXFromTarget, bounds.min.x, bounds.max.x), startingPosition.y};
        speed = MaxMovementSpeed * Random::Range(0.1f, 0.3f);
    } else {
        isFirstTimeInOpponentsHalf = true;
        // Chasing uses 40 to 100 percent of the top speed, against 10 to 30 when only following
        // the puck sideways at the starting height.
        speed = Random::Range(0.4f * MaxMovementSpeed, MaxMovementSpeed);
        targetPosition = bounds.Clamp(puck);
    }
    DrivePaddle(*body, targetPosition, speed);
}

void HockeyAi::OnDisable() {
    // FixedUpdate no longer runs once disabled, so the last velocity would carry the paddle on.
    if (body) body->SetVelocity({0, 0});
}

// The puck.

void HockeyPuck::Awake() { instance = this; }

void HockeyPuck::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HockeyPuck::OnEnable() {
    // Undoes what Score switched off; the flag below lets the next goal count.
    if (collider) collider->SetEnabled(true);
    hasAnotated = false;
    resting = 0;
    transform().SetPosition({home.x, home.y, 0.f});
    if (body) {
        body->SetPosition(home);
        body->SetVelocity({0, 0});
    }
    // A shrink left from a goal would fight the growth below, and its ending would hide the puck
    // again.
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalScale({0.f, 0.f, 1.f});
    engine::Tweens::Scale(transform(), {homeScale, homeScale, 1.f}, 0.25f).SetEase(engine::Ease::OutBack);
}

void HockeyPuck::ResetToHome() {
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void HockeyPuck::FixedUpdate() {
    if (!body) return;
    // Keep it under the solver's per-step limit, however hard a paddle hits it.
    const Vec2 v = body->velocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // Scaling both parts by the same factor keeps the direction: (30, 40) has speed 50 and becomes
    // 0.6 and 0.8 of the limit.
    if (speed > kMaxSpeed) body->SetVelocity({v.x / speed * kMaxSpeed, v.y / speed * kMaxSpeed});
    if (!table.Contains(body->position())) {
        ++escapes;
        engine::Log::Warning("Puck left the table at " + engine::FormatFixed(body->position().x, 2) + "," +
                             engine::FormatFixed(body->position().y, 2) + "; put back");
        ResetToHome();
        // The speed read above belongs to the puck before the reset, so the rest check must not
        // use it.
        return;
    }
    const bool still = speed < kRestSpeed && body->position().y >= halfLineY && !hasAnotated;
    // Only unbroken rest counts: one step at speed or outside the computer's half sets the time
    // back to 0.
    resting = still ? resting + engine::Time::fixedDeltaTime() : 0.f;
    if (resting >= kStuckSeconds) {
        ++unstuck;
        engine::Log::Info("Puck stuck in the computer's half; put back");
        ResetToHome();
    }
}

// The upper end of Range is left out, so this picks ball1, ball2 or ball3.
void HockeyPuck::OnCollisionEnter2D(const engine::Collision2D&) { Sound("ball" + std::to_string(Random::Range(1, 4))); }

void HockeyPuck::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) {
        Sound("crowdSad");
        MinigameMenu::GameOver();
    } else if (other.gameObject().CompareTag("Enemy") && !hasAnotated) {
        Score();
    }
}

void HockeyPuck::Score() {
    // Set first, so a further touch of the goal trigger can't add a second point.
    hasAnotated = true;
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    Sound("crowdCheering");
    Sound("levelUp");
    if (body) body->SetVelocity({0, 0});
    if (collider) collider->SetEnabled(false);
    engine::Tweens::Kill(&gameObject());
    engine::GameObject* self = &gameObject();
    const Vec2 back = home;
    // The shrink takes 0.25 s and the return comes 2 s after the goal, leaving the puck hidden for
    // about 1.75 s. It must be inactive by then, since activating it is what runs OnEnable and
    // resets it.
    engine::Tweens::Scale(transform(), {0.f, 0.f, 1.f}, 0.25f).SetEase(engine::Ease::InBack).OnComplete([self, back] {
        self->SetActive(false);
        self->transform().SetPosition({back.x, back.y, 0.f});
    });
    MinigameShake::Explosion();
    // The paddle runs the comeback, since the puck is hidden meanwhile.
    engine::GameObject* runner = player ? player : &gameObject();
    engine::Tweens::DelayedCall(runner, 2.f, [self] { self->SetActive(true); });
}

}  // namespace pofo
