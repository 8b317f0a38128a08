/*
 * Switches a player between running, stopped and exploded, and keeps its shield. StartMoving also
 * revives the player, as it clears dead_ and swaps the explosion for the picture. Subclasses call
 * Explode for a lost game and ask UseShield, or check hasShield, before that. The effect objects
 * are optional and skipped when null.
 */
#include "game/minigames/framework/blocks/ArcadePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void ArcadePlayer::Awake() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void ArcadePlayer::StartMoving() {
    canMove = true;
    dead_ = false;
    if (pofoAppereance) pofoAppereance->SetActive(true);
    if (explosionEffect) explosionEffect->SetActive(false);
}

void ArcadePlayer::StopMoving() {
    canMove = false;
    if (rb) rb->SetVelocity({0, 0});
}

void ArcadePlayer::Explode(bool burst) {
    dead_ = true;
    // Virtual, so a subclass's own stopping work, such as silencing a running sound, happens at a
    // loss too.
    StopMoving();
    if (pofoAppereance) pofoAppereance->SetActive(false);
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ExplosionSound");
    if (!explosionEffect) return;
    // Moved before it is activated, so it never appears at the place of an earlier explosion.
    explosionEffect->transform().SetPosition(transform().position());
    explosionEffect->SetActive(true);
    if (burst)
        if (auto* ps = explosionEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void ArcadePlayer::Shield() {
    hasShield = true;
    if (shieldEffect) shieldEffect->SetActive(true);
}

void ArcadePlayer::DeactivateShield() {
    hasShield = false;
    if (shieldEffect) shieldEffect->SetActive(false);
    if (PreviewPowerup::instance) PreviewPowerup::instance->SetIcon(nullptr);
    MinigameShake::Explosion();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("boost");
}

// True means the hit was absorbed and the game goes on; a second hit returns false unless Shield
// was called again.
bool ArcadePlayer::UseShield() {
    if (!hasShield) return false;
    DeactivateShield();
    return true;
}

}  // namespace pofo
