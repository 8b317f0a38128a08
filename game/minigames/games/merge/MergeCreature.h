#pragma once
// One creature in the jar. It grows in after it is spawned and only then merges; two equal
// creatures that touch fuse into the next level (the last level has no next and stays). A
// creature that stays in the danger zone at the top for too long ends the game.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class MergeCreature : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kTouchSlop = 0.03f;  // world units

    int level = 0;         // set by the dropper when it spawns the creature
    float radius = 0.3f;   // of its collider, before scale
    engine::SpriteRenderer* spriteRenderer = nullptr;
    float targetScale = 1.f;
    bool finishedTransition = false;
    bool isMergingAlready = false;
    float gameOverTimer = 0.f;  // seconds in the danger zone

    int GetIndex() const { return level; }
    bool inDanger() const { return dangerContacts_ > 0; }
    // Fuses with `other` when both are grown, equal, free, and there is a next level.
    bool TryMerge(MergeCreature& other);

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void Touched(const engine::Collision2D& collision);
    float grown_ = 0.f;
    int dangerContacts_ = 0;
};

}  // namespace pofo
