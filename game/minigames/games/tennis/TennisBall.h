#pragma once
// The tennis ball: it flies in a straight line to a point drawn in the receiving side's area,
// shrinking with distance, and waits there; a ball left waiting for a second loses the game.
// A racket touching it sends it back: the player's returns score and speed the game up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class TennisRacket;

class TennisBall : public engine::Component {
public:
    static inline TennisBall* instance = nullptr;

    int hideLayer = 4, defaultLayer = 20;   // sorting orders: behind and in front of the net
    float scaleInEnemy = 0.55f, scaleInPlayer = 1.f;
    bool moveToEnemy = true;
    float speed = 9.f;
    float rotSpeed = 360.f;
    float timeToDie = 1.f;
    float radius = 0.32f;  // at scale 1
    bool twoPlayers = false;
    TennisRacket* player = nullptr;
    TennisRacket* enemy = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    int returns = 0;  // the player's returns this game

    engine::Vec2 PlayerTargetPos() const;
    engine::Vec2 EnemyTargetPos() const;
    engine::Vec2 targetPos() const { return moveToEnemy ? EnemyTargetPos() : PlayerTargetPos(); }
    // Where along the court, 0 at the player's point and 1 at the opponent's.
    float CourtT(bool clamped) const;
    bool waiting() const;  // at its target

    void BounceToEnemy();
    void BounceToPlayer();
    // A racket met it (the hit test, by tag).
    void OnRacket(bool isPlayer);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckRackets();
    bool overPlayer_ = false, overEnemy_ = false;
};

}  // namespace pofo
