/*
 * Moves the ball between play, vanishing and return, with inPlay as the gate: ResetBall sets it,
 * Vanish clears it, and goals, hit sounds, spin and the out-of-reach count wait while it is false.
 * Awake must run before OnEnable, whose reset uses the start position and physics components found
 * there.
 */
#include "game/minigames/games/futbol/SoccerBall.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {
void Sound(const std::string& name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}
}  // namespace

void SoccerBall::Awake() {
    instance = this;
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!col) col = gameObject().GetComponent<engine::Collider2D>();
    startPosition = transform().position();
}

void SoccerBall::OnDestroy() {
    // Another ball may have taken over the static pointer, so only its current owner clears it.
    if (instance == this) instance = nullptr;
}

bool SoccerBall::OutOfReach() const {
    const engine::Vec3 p = transform().position();
    if (p.x < fieldMin.x || p.x > fieldMax.x || p.y < fieldMin.y || p.y > fieldMax.y) return true;
    // At x = 9, y = 0 the ball is inside the field, yet 9 > 8.2 and 0 > -1.2 put it above a goal's
    // roof.
    return std::fabs(p.x) > goalRoofX && p.y > goalRoofY;
}

void SoccerBall::ResetBall() {
    // Cancels a return still waiting from an earlier goal, which would otherwise pull the ball
    // back again in mid-play.
    engine::Tweens::Kill(&gameObject());
    transform().SetPosition(startPosition);
    if (rb) {
        rb->SetSimulated(true);
        rb->SetPosition({startPosition.x, startPosition.y});
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    if (col) col->SetEnabled(true);
    outOfReach = 0.f;
    inPlay = true;
    if (ballAppereance) {
        engine::Tweens::Kill(ballAppereance);
        ballAppereance->transform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(ballAppereance->transform(), {1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
    }
}

void SoccerBall::Update() {
    if (!inPlay || !rb) return;
    const engine::Vec2 v = rb->velocity();
    if (ballAppereance) {
        engine::Vec3 e = ballAppereance->transform().localEulerAngles();
        // Rolling right turns clockwise, hence the minus. At v.x = 2 and rotVel = 10 that is 120
        // degrees per second.
        e.z -= v.x * rotVel * engine::Time::deltaTime() * 6.f;
        ballAppereance->transform().SetLocalEulerAngles(e);
    }
    if (OutOfReach()) {
        outOfReach += engine::Time::deltaTime();
        if (outOfReach >= kOutOfReachSeconds) {
            engine::Log::Info("Futbol: the ball was out of reach for six seconds; back to the middle");
            ResetBall();
        }
    } else {
        // One frame within reach restarts the count, so separate short spells do not add up.
        outOfReach = 0.f;
    }
}

void SoccerBall::OnCollisionEnter2D(const engine::Collision2D&) {
    if (inPlay) Sound("ball" + std::to_string(engine::Random::Range(1, 4)));
}

void SoccerBall::Vanish() {
    inPlay = false;
    if (particles) particles->Play();
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetSimulated(false);
    }
    if (col) col->SetEnabled(false);
    if (ballAppereance) {
        engine::Tweens::Kill(ballAppereance);
        engine::Tweens::Scale(ballAppereance->transform(), {0, 0, 1}, 0.25f).SetEase(engine::Ease::InBack);
    }
}

void SoccerBall::Goal(bool reset) {
    if (!inPlay) return;
    Sound(reset ? "crowdCheering" : "crowdSad");
    if (reset) Sound("levelUp");
    Vanish();
    // Without `reset` nothing is scheduled, and the ball stays hidden until ResetBall is called.
    if (reset) engine::Tweens::DelayedCall(&gameObject(), kReturnSeconds, [this] { ResetBall(); });
}

void SoccerBall::EnemyTournamentGoal() {
    if (!inPlay) return;
    Sound("crowdSad");
    Sound("levelUp");
    Vanish();
    engine::Tweens::DelayedCall(&gameObject(), kReturnSeconds, [this] { ResetBall(); });
}

}  // namespace pofo
