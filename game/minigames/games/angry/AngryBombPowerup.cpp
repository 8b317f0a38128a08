/*
 * Turns the launched Pofo's first hit on something tagged Enemy into a single blast while the
 * power-up is active. The collision callback filters the hit, Explode marks the component spent,
 * plays the effects and walks the bodies, and Impulse works out the push for one body. hasExploded
 * is not reset here, so a component that has gone off stays spent.
 */
#include "game/minigames/games/angry/AngryBombPowerup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

engine::Vec2 AngryBombPowerup::Impulse(engine::Vec2 offset, float radius, float force) {
    const float d = offset.Length();
    // Written as a negation so that a NaN radius is refused along with zero and negative ones,
    // before the division by it below.
    if (!(radius > 0.f) || d >= radius) return {0.f, 0.f};
    const engine::Vec2 away = d > 1e-5f ? offset * (1.f / d) : engine::Vec2{0.f, 1.f};
    // Radius 5 and force 30 give a body 2 units away 30 x (1 - 0.4) = 18.
    return away * (force * (1.f - d / radius));
}

void AngryBombPowerup::Explode(const std::vector<engine::Rigidbody2D*>& bodies) {
    if (hasExploded) return;
    hasExploded = true;
    const engine::Vec2 at = transform().position().xy();
    if (PointParticles::instance) PointParticles::instance->PlayParticles(transform().position());
    MinigameShake::Explosion();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ExplosionSound");
    for (engine::Rigidbody2D* rb : bodies) {
        if (!rb || !rb->gameObject().activeInHierarchy()) continue;
        const engine::Vec2 push = Impulse(rb->position() - at, explosionRadius, explosionForce);
        if (push.x != 0.f || push.y != 0.f) rb->AddForce(push, engine::ForceMode2D::Impulse);
    }
}

void AngryBombPowerup::OnCollisionEnter2D(const engine::Collision2D& collision) {
    AngryPofo* game = AngryPofo::instance;
    if (hasExploded || !game || !game->isBombPowerupActive || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Enemy")) Explode(game->GetAllRbs());
}

}  // namespace pofo
