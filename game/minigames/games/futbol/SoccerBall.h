#pragma once
// The ball: grows in at its start, spins as it rolls, clicks on every hit, and after a goal
// shrinks away (and comes back 2 s later when play goes on). A ball that stays out of the
// players' reach (up on a goal's roof, or out of the field) for six seconds is put back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Collider2D;
}  // namespace engine

namespace pofo {

class SoccerBall : public engine::Component {
public:
    static inline SoccerBall* instance = nullptr;
    static constexpr float kOutOfReachSeconds = 6.f;
    static constexpr float kReturnSeconds = 2.f;

    engine::GameObject* ballAppereance = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Collider2D* col = nullptr;
    float rotVel = 10.f;
    engine::Vec3 startPosition{};
    // Where a player can reach it: inside the field, and not above a goal's roof.
    engine::Vec2 fieldMin{-9.6f, -5.f}, fieldMax{9.6f, 5.4f};
    float goalRoofX = 8.2f, goalRoofY = -1.2f;
    float outOfReach = 0.f;  // seconds so far
    bool inPlay = false;

    bool OutOfReach() const;
    void ResetBall();
    // A goal: cheering when play goes on (`reset`), a sad crowd when it does not.
    void Goal(bool reset);
    void EnemyTournamentGoal();

    void Awake() override;
    void OnEnable() override { ResetBall(); }
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void Vanish();
};

}  // namespace pofo
