#pragma once
// The dropper of Pofo Merge: Pofo slides it along the top of the jar (finger, mouse or arrow
// keys) and lets go to drop the creature it holds, at most once per cooldown. It picks the
// creatures (the first drops are 0, 0, 1, 2, then random 0..3), spawns them, fuses pairs and
// ends the game when one stays too long in the danger zone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/games/merge/MergeContent.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace pofo {

class MergeCreature;

class PlayerSuika : public engine::Component {
public:
    static inline PlayerSuika* instance = nullptr;
    static constexpr float kMiniScale = 0.8f;

    MergeContent content = MergeContent::Defaults();
    int currentCreature = -1;  // the level in the dropper
    int nextCreature = -1;     // the level announced
    engine::SpriteRenderer* previewSprite = nullptr;
    engine::ui::Image* nextCreatureImage = nullptr;
    engine::GameObject* creaturesRoot = nullptr;  // spawned creatures go under it
    float xLimit = 1.92f;
    float dangerSeconds = 3.f;
    float keyboardSpeed = 4.5f;  // units per second with the arrow keys
    bool canMove = false;
    int currentPlays = 0;
    float timer = 0.f;
    bool miniSize = false;
    bool skipFirstEvo = false;
    std::vector<MergeCreature*> creatures;

    int levelCount() const { return int(content.levels.size()); }
    float RadiusOf(int level) const;

    void StartMove();
    void StopMove() { canMove = false; }
    void SetMiniSize() { miniSize = true; }
    void SetSkipFirstEvo() { skipFirstEvo = true; }
    void CleanCreatures();
    // After a revive: creatures still in the danger zone go, or the game would end again.
    void ClearDangerZone();
    void GameOver();
    MergeCreature& SpawnCreature(int level, engine::Vec2 position, bool prepareNew);
    void GenerateCreature();
    int RandomIndex() const;
    int GetCurrentIndex() const { return currentCreature; }
    static float RandomRotation();
    // Drops the held creature now if the cooldown allows; true when one fell.
    bool Drop();
    void Merge(MergeCreature& a, MergeCreature& b);
    void Forget(MergeCreature& creature);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPreview();
    void MoveTo(float x);
    bool tracking_ = false;  // a finger that started on the play field
};

}  // namespace pofo
