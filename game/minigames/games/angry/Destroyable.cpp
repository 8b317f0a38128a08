/*
 * Wears an object down by collisions until it breaks. A hit from the player skips the health
 * count, while other hits turn both speeds into damage, which may first bring on the hurt picture.
 * Both ways end in DestroyObject, where the destroyed flag stops later hits.
 */
#include "game/minigames/games/angry/Destroyable.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void Destroyable::Start() {
    // Taken from the health at this moment, so a custom health must be set before Start runs.
    changeSpriteHealth = health - 30.f;
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Destroyable::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (destroyed_ || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Player")) {
        DestroyObject();
        return;
    }
    const float other = collision.rigidbody ? collision.rigidbody->velocity().Length() : 0.f;
    const float own = rb ? rb->velocity().Length() : 0.f;
    // Speeds of 3 and 2 give 50 damage: a fresh 150 drops to 100, below the 120 mark, so the hurt
    // picture shows.
    Damage(HitDamage(other, own));
}

void Destroyable::Damage(float amount) {
    if (destroyed_) return;
    health -= amount;
    if (!hurt_ && health < changeSpriteHealth) {
        hurt_ = true;
        if (spriteRenderer && hurtSprite)
            spriteRenderer->drawing = ArtDrawing(*hurtSprite);
        onSpriteHurt.Invoke();
    }
    if (health <= 0.f) DestroyObject();
}

void Destroyable::DestroyObject() {
    if (destroyed_) return;
    // Set before the listeners run, so one that causes another hit cannot start a second
    // destruction.
    destroyed_ = true;
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("Crate");
    onDestroyed.Invoke();
    if (PointParticles::instance) PointParticles::instance->PlayParticles(transform().position());
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace pofo
