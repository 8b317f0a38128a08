/*
 * Runs one creature from its grow-in to its fusion or the end of the game. Collision callbacks and
 * an overlap query in the physics step both lead to TryMerge, which claims the pair and hands it
 * to the dropper. Trigger callbacks count danger zone contacts, and Update turns that count into a
 * timer.
 */
#include "game/minigames/games/merge/MergeCreature.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Ease.h"
#include "game/minigames/games/merge/PlayerSuika.h"

namespace pofo {

void MergeCreature::Update() {
    if (!finishedTransition) {
        // Capped at kGrowSeconds so the ease ends at exactly 1; OutBack overshoots the target
        // scale before settling on it.
        grown_ = std::min(kGrowSeconds, grown_ + engine::Time::deltaTime());
        const float s = targetScale * engine::Evaluate(engine::Ease::OutBack, grown_ / kGrowSeconds);
        transform().SetLocalScale({s, s, 1.f});
        if (grown_ >= kGrowSeconds) finishedTransition = true;
    }
    if (inDanger()) {
        gameOverTimer += engine::Time::deltaTime();
        PlayerSuika* dropper = PlayerSuika::instance;
        if (dropper && gameOverTimer >= dropper->dangerSeconds) dropper->GameOver();
    } else {
        // Leaving the zone forgives the time spent: after 2.9 seconds inside, a return starts
        // again from zero.
        gameOverTimer = 0.f;
    }
}

bool MergeCreature::TryMerge(MergeCreature& other) {
    if (&other == this || !finishedTransition || other.level != level) return false;
    if (isMergingAlready || other.isMergingAlready) return false;
    PlayerSuika* dropper = PlayerSuika::instance;
    if (!dropper || level + 1 >= dropper->levelCount()) return false;  // the last level has no next
    // Both are claimed before Merge runs, so another contact cannot fuse either of them a second
    // time.
    isMergingAlready = other.isMergingAlready = true;
    dropper->Merge(*this, other);
    return true;
}

void MergeCreature::FixedUpdate() {
    // Resting side by side, two creatures can sit a hair apart (up to a sixth of the radius) with no contact reported (the
    // grow-in pushes them off); within the slop they count as touching.
    if (!finishedTransition || isMergingAlready) return;
    engine::QueryOptions2D options;
    options.includeTriggers = false;
    options.ignore = &gameObject();
    const float r = radius * transform().lossyScale().x;
    // At r = 0.26 the margin is 0.039, from the 0.15 share; kTouchSlop takes over below r = 0.2.
    const float reach = r + std::max(kTouchSlop, 0.15f * r);
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(transform().position().xy(), reach, options)) {
        if (!c->gameObject().CompareTag("Creature")) continue;
        auto* other = c->gameObject().GetComponent<MergeCreature>();
        // Stops at the first fusion, since this creature is then used up.
        if (other && TryMerge(*other)) return;
    }
}

void MergeCreature::Touched(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Creature")) return;
    if (auto* other = collision.gameObject->GetComponent<MergeCreature>()) TryMerge(*other);
}

void MergeCreature::OnCollisionEnter2D(const engine::Collision2D& collision) { Touched(collision); }
void MergeCreature::OnCollisionStay2D(const engine::Collision2D& collision) { Touched(collision); }

void MergeCreature::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Enemy")) ++dangerContacts_;
}

void MergeCreature::OnTriggerExit2D(engine::Collider2D& other) {
    // The floor keeps an unmatched exit from going negative and hiding a later entry.
    if (other.gameObject().CompareTag("Enemy")) dangerContacts_ = std::max(0, dangerContacts_ - 1);
}

void MergeCreature::OnDestroy() {
    // The dropper keeps raw pointers, so a destroyed creature must leave its list.
    if (PlayerSuika::instance) PlayerSuika::instance->Forget(*this);
}

}  // namespace pofo
