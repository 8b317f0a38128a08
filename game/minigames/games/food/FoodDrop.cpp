/*
 * Carries one pooled item through its fall, its single outcome and its return to the pool.
 * Enabling resets it, the fixed step speeds it up, and the first touch that counts goes to Caught
 * or Missed, which BadDrop overrides. Resolve then freezes the item and starts the routine that
 * shrinks and despawns it.
 */
#include "game/minigames/games/food/FoodDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/blocks/LifeBar.h"
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {
void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}
}  // namespace

void FoodDrop::Awake() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!trigger) trigger = gameObject().GetComponent<engine::Collider2D>();
}

// The object is reused, so everything Resolve and Vanish changed (flag, trigger, scale) has to be
// undone here.
void FoodDrop::OnEnable() {
    resolved_ = false;
    speed_ = 0;
    turned_ = 0;
    if (trigger) trigger->SetEnabled(true);
    transform().SetLocalScale({1, 1, 1});
    if (picture && !allFoodSprites.empty()) {
        const engine::Drawing* d = allFoodSprites[size_t(engine::Random::Range(0, int(allFoodSprites.size())))];
        // The aliasing constructor with an empty owner gives a shared_ptr that never deletes the
        // drawing, which the art code keeps.
        picture->drawing = std::shared_ptr<const engine::Drawing>(std::shared_ptr<const engine::Drawing>(), d);
    }
    // One to five whole turns either way over five seconds.
    spin_ = float(engine::Random::Range(1, 6)) * 360.f / 5.f * (engine::Random::value() < 0.5f ? -1.f : 1.f);
}

// A routine left running could despawn the item in its next life.
void FoodDrop::OnDisable() { engine::StopRoutine(vanish_); }

void FoodDrop::FixedUpdate() {
    if (resolved_) return;
    speed_ += gravity * engine::Time::fixedDeltaTime();
    if (rb) rb->SetVelocity({0, -speed_});
}

void FoodDrop::Update() {
    if (!picture || resolved_) return;
    turned_ += spin_ * engine::Time::deltaTime();
    picture->transform().SetLocalEulerAngles({0, 0, turned_});
}

void FoodDrop::OnTriggerEnter2D(engine::Collider2D& other) {
    // Nothing counts once the game is over (what still falls is cleared by a revive).
    if (resolved_ || GameOverPanel::isGameOver()) return;
    // The player goes first: its collider is solid too, so the next branch would take a catch for
    // a miss.
    if (other.gameObject().CompareTag("Player")) Caught();
    else if (!other.isTrigger()) Missed();
    else return;  // another falling item
    Resolve();
}

void FoodDrop::Caught() {
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    DificultyIncreasing::IncreaseDificulty();
    Sound("sfx_point");
    if (PointParticles::instance) PointParticles::instance->PlayParticles(transform().position());
}

void FoodDrop::Missed() {
    Sound("squash");
    if (LifeBar::instance) LifeBar::instance->LoseLife();
}

void BadDrop::Caught() {
    Sound("ExplosionSound");
    // A used shield ends the matter after the sound, before the shake and the loss of all hearts.
    if (PlayerMoveHorizontal::instance && PlayerMoveHorizontal::instance->UseShield()) return;
    MinigameShake::Explosion();
    if (LifeBar::instance) LifeBar::instance->KillPlayer();
}

void FoodDrop::Resolve() {
    resolved_ = true;
    if (trigger) trigger->SetEnabled(false);
    // FixedUpdate stops setting the velocity once resolved, so the last fall speed would otherwise
    // carry on.
    if (rb) rb->SetVelocity({0, 0});
    engine::StopRoutine(vanish_);
    vanish_ = engine::StartRoutine(this, Vanish());
}

engine::Routine FoodDrop::Vanish() {
    // The shrink takes a quarter second; the item then stays out, invisible, for the rest of the
    // two seconds.
    engine::Tweens::Scale(transform(), {0.f, 0.f, 1.f}, 0.25f);
    co_await engine::Wait::Seconds(2.f);
    Despawn();
}

}  // namespace pofo
