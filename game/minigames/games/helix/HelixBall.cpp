/*
 * Moves the ball by its own vertical velocity and decides what a ring does to it. FixedUpdate()
 * works out the fall, asks the spawner for a ring crossed in that step and hands it to Land(),
 * which bounces, kills, spends the shield or scores. Update() handles falling out of the tower and
 * the squash. Both stand still while the ball may not move or is dead.
 */
#include "game/minigames/games/helix/HelixBall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/helix/HelixPlatform.h"
#include "game/minigames/games/helix/HelixPlatformSp.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {
void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}
}  // namespace

void HelixBall::Awake() {
    ArcadePlayer::Awake();
    instance = this;
}

void HelixBall::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HelixBall::Die() {
    if (dead_) return;
    velocity = 0;
    Explode(true);
    MinigameMenu::GameOver();
}

void HelixBall::Revive() {
    engine::Vec3 p = transform().position();
    p.y += 2.f;
    transform().SetPosition(p);
    velocity = 0;
    // The ball drops back onto this ring, so its pieces are made plain before movement starts
    // again.
    if (currentPlatform) currentPlatform->MakePlain();
    StartMoving();
}

void HelixBall::Land(HelixPlatform& ring) {
    currentPlatform = &ring;
    switch (ring.PieceUnderBall()) {
        case PieceType::Safe:
            // Set, not added, so the bounce does not depend on the fall: with the default values
            // it rises about 5 * 5 / (2 * 20) = 0.625.
            velocity = jumpForce;
            Sound("ball1");
            break;
        case PieceType::Deadly:
            if (hasShield) {
                DeactivateShield();
                // The velocity is left alone, so the ball keeps falling through the removed ring.
                ring.Despawn();
            } else {
                engine::Vec3 p = transform().position();
                p.y = ring.transform().position().y + kRadius;
                transform().SetPosition(p);
                Die();
            }
            break;
        case PieceType::Hole:
            // The flag stays on the ring, so passing its hole again gives no second point or time.
            if (!ring.givenPoint) {
                ring.givenPoint = true;
                if (GameplayStats::instance) {
                    GameplayStats::instance->AddScore(1);
                    if (GameplayStats::instance->score % 10 == 0) DificultyIncreasing::IncreaseDificulty();
                }
                if (timeBar) timeBar->AddTime(1.f);
                Sound("sfx_point");
            }
            break;
    }
}

void HelixBall::FixedUpdate() {
    if (!canMove || dead_) return;
    const float dt = engine::Time::fixedDeltaTime();
    velocity = std::max(velocity + gravity * (hasSlowMo ? 0.6f : 1.f) * dt, -maxFallSpeed);
    engine::Vec3 p = transform().position();
    // The bottom of the ball is compared before and after the step, so a fast fall cannot skip a
    // ring between two positions.
    const float before = p.y - kRadius;
    p.y += velocity * dt;
    const float after = p.y - kRadius;
    transform().SetPosition(p);
    if (velocity >= 0 || !HelixPlatformSp::instance) return;
    // The first ring whose top it crossed this step, from above.
    if (HelixPlatform* ring = HelixPlatformSp::instance->RingBetween(after, before)) {
        const bool solid = ring->PieceUnderBall() != PieceType::Hole;
        if (solid) {
            // Rests the ball on the ring before Land(); over a hole it keeps its fallen position.
            p.y = ring->transform().position().y + kRadius;
            transform().SetPosition(p);
        }
        Land(*ring);
    }
}

void HelixBall::Update() {
    if (!canMove || dead_) return;
    // Bounds: it never falls past the tower's lowest ring.
    if (transform().position().y < lowestRingY - 3.f) Die();
    if (pofoAppereance) {
        // A little squash and stretch with the speed.
        const float s = std::clamp(1.f + velocity * 0.02f, 0.85f, 1.15f);
        pofoAppereance->transform().SetLocalScale({2.f - s, s, 1.f});
    }
}

}  // namespace pofo
