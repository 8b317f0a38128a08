#pragma once
// The glass bridge: pairs of panels over the void, one of each pair holding. A tap on the
// left or right half jumps to that side's panel of the next pair; a wrong one breaks and
// Pofo falls. Three attempts in all, with a new path after each survived fall.
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/event/EventRules.h"

namespace engine {
class DepthBody;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace pofo {

class SquidGameDieAnimSequence;
class SquidGameMinigameManager;

class SGGlassBridge : public engine::Component {
public:
    static constexpr int kAttempts = 3;
    static constexpr float kFallSeconds = 1.5f;
    static constexpr float kFadeSeconds = 1.f;

    SquidGameMinigameManager* manager = nullptr;
    SquidGameDieAnimSequence* dieAnim = nullptr;
    engine::ui::CanvasGroup* fadePanel = nullptr;
    engine::DepthBody* player = nullptr;
    engine::Vec3 startPos, endPos;
    engine::ui::Text* attemptsText = nullptr;
    std::vector<engine::GameObject*> bridges;  // 2 per step; hiding one's parent breaks it
    float jumpSeconds = 0.25f;

    std::vector<event::BridgeSide> randPath;
    int playerCurrentPathIndex = -1;
    bool isPlayerJumping = false;
    bool gameStarted = false;
    int playerAttempts = 0;

    int steps() const { return int(bridges.size() / 2); }
    void StartGame();
    void StopGame() { gameStarted = false; }
    void GenerateRandPath();
    // The tap at screen x (Update feeds real touches).
    bool Tap(float screenX, int screenWidth);
    engine::GameObject* GetBridge(int step, event::BridgeSide side) const;

    void Start() override;
    void Update() override;

private:
    engine::Routine PlayerJump(event::BridgeSide side);
    engine::Routine MoveTo(engine::Vec3 target, float seconds);
    engine::Routine FakeDie(event::BridgeSide side);
    void RealDie(event::BridgeSide side);
    void Break(event::BridgeSide side);
    bool built_ = false;
};

}  // namespace pofo
