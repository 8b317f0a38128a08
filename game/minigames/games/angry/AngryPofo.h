#pragma once
// Angry Pofo's sling and levels: pull the stick back to aim (the dots show the flight),
// let go to shoot Pofo at a structure guarding targets. A level is won when every target is
// down; with targets left and no shots the game is lost. The level counts as settled when
// everything is still, when what still moves has fallen out of the world, or 12 s after the
// shot at the latest, so a rolling body never keeps the game waiting.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/minigames/games/angry/AngryContent.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace pofo {

class VirtualJoystick;

class AngryPofo : public engine::Component {
public:
    static inline AngryPofo* instance = nullptr;
    static constexpr float kSettleSeconds = 12.f;
    static constexpr float kKillLine = -14.f;
    static constexpr float kMinPull = 0.25f;

    AngryContent content;
    std::vector<engine::GameObject*> remainingPofosVisual;
    engine::Vec2 launchPoint{-8.f, -1.8f};
    engine::Vec2 levelPoint{7.f, -4.f};
    VirtualJoystick* joystick = nullptr;
    float launchForce = 14.f;
    float speedMultiplier = 1.5f;
    bool isSpeedPowerupActive = false;
    float aimRadius = 1.f;
    int maxPofoCount = 3;
    engine::Transform* leftRubberStrip = nullptr;
    engine::Transform* rightRubberStrip = nullptr;
    engine::Vec2 leftForkTip{-8.35f, -1.7f}, rightForkTip{-7.65f, -1.7f};
    std::vector<engine::Transform*> trajectoryLine;  // the dots
    int trajectorySegments = 10;
    float trajectoryTime = 1.f;
    int currentLevelIndex = -1;
    int remainingPofo = 0;
    int remainingPigs = 0;
    int pigsDestroyedInLevel = 0;
    int levelsCompleted = 0;
    bool isPointsPowerupActive = false;
    bool isBombPowerupActive = false;
    engine::GameObject* currentLevel = nullptr;
    std::vector<engine::Rigidbody2D*> currLvlRbs;
    bool isDragging = false;
    engine::GameObject* activePofo = nullptr;
    bool isLaunched = false;

    // Shots for a level at this score: max - trunc(score / 100), at least 1.
    static int ShotsFor(int maxShots, int score);
    // Where the flight preview puts Pofo `t` seconds after a shot from `from` at `velocity`.
    static engine::Vec2 FlightAt(engine::Vec2 from, engine::Vec2 velocity, float t, engine::Vec2 gravity);
    engine::Vec2 LaunchVelocity(engine::Vec2 direction) const;

    void StartNewLevel(int index = -1);
    void Revive();
    void GameOver();
    void LevelComplete();
    void PigDestroyed();
    // A stick let go at `direction`: shoots when pulled back far enough and shots remain.
    bool Release(engine::Vec2 direction);
    void LaunchPofo(engine::Vec2 direction);
    void ResetLaunchPoint();
    static int GetPigCount(const AngryLevel& level) { return int(level.targets.size()); }
    const std::vector<engine::Rigidbody2D*>& GetAllRbs() const { return currLvlRbs; }
    void SpeedPowerup() { isSpeedPowerupActive = true; }
    void BombPowerup() { isBombPowerupActive = true; }
    void PointsPowerup() { isPointsPowerupActive = true; }
    bool checking() const { return bool(checking_); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Aim(engine::Vec2 direction);
    void ShowTrajectory(bool show, engine::Vec2 from = {}, engine::Vec2 velocity = {});
    void PlaceStrips(engine::Vec2 end);
    void StopCheck();
    bool Settled() const;
    void DropFallen();
    engine::Routine SettleCheck();
    engine::Vec2 lastDirection_{};
    engine::Vec2 stripEnd_{};
    double launchedAt_ = 0;
    engine::RoutineId checking_;
};

}  // namespace pofo
