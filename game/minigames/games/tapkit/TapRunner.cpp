#include "game/minigames/games/tapkit/TapRunner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace pofo {

void TapRunner::Die() {
    if (!dead_) Explode(true);
}

void TapRunner::Lose() {
    if (dead_) return;
    Die();
    MinigameMenu::GameOver();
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
