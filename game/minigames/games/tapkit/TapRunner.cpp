#include "game/minigames/games/tapkit/TapRunner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/minigames/framework/blocks/ItemPool.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void TapRunner::Awake() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void TapRunner::StartMoving() {
    canMove = true;
    dead_ = false;
    if (pofoAppereance) pofoAppereance->SetActive(true);
    if (explosionEffect) explosionEffect->SetActive(false);
}

void TapRunner::StopMoving() {
    canMove = false;
    if (rb) rb->SetVelocity({0, 0});
}

void TapRunner::Die() {
    if (dead_) return;
    dead_ = true;
    StopMoving();
    if (pofoAppereance) pofoAppereance->SetActive(false);
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ExplosionSound");
    if (explosionEffect) {
        explosionEffect->transform().SetPosition(transform().position());
        explosionEffect->SetActive(true);
        if (auto* ps = explosionEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
}

void TapRunner::Lose() {
    if (dead_) return;
    Die();
    MinigameMenu::GameOver();
}

void TapRunner::Shield() {
    hasShield = true;
    if (shieldEffect) shieldEffect->SetActive(true);
}

void TapRunner::DeactivateShield() {
    hasShield = false;
    if (shieldEffect) shieldEffect->SetActive(false);
    if (PreviewPowerup::instance) PreviewPowerup::instance->SetIcon(nullptr);
    MinigameShake::Explosion();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("boost");
}

bool TapRunner::UseShield() {
    if (!hasShield) return false;
    DeactivateShield();
    return true;
}

bool TapRunner::CheckBounds() {
    const float y = transform().position().y;
    if (y >= minY && y <= maxY) return false;
    Lose();
    return true;
}

void TapRunner::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dead_ || !canMove) return;
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    // Landing on or brushing something that is not an enemy is no hit.
    if (!other->CompareTag("Enemy") && collision.contactCount > 0 &&
        collision.contacts[0].point.x - transform().position().x <= 0.1f)
        return;
    if (UseShield()) {
        // The obstacle goes back to its pool (a pooled parent owns the pieces).
        if (auto* item = other->GetComponentInParent<PoolableObject>()) item->Despawn();
        return;
    }
    Lose();
}

}  // namespace pofo
