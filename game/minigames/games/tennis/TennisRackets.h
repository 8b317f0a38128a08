#pragma once
// The two rackets of Pofo Tennis. The player's racket (and, with two players, the top one) is
// dragged by a press that starts on it; the computer's racket follows the ball's next point.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/games/duel/CourtGrip.h"
#include "game/minigames/games/duel/CourtMath.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

class TennisRacket : public engine::Component {
public:
    static inline TennisRacket* instance = nullptr;   // the bottom (player's) racket
    static inline TennisRacket* top = nullptr;        // the top racket, dragged with two players

    CourtRect randPos;                  // this side's landing area
    engine::Vec2 lastPoint;             // the last point drawn in it
    engine::GameObject* inidicationSprite = nullptr;  // the landing marker
    engine::GameObject* racket = nullptr;             // the tilted picture
    engine::Vec2 hitSize{1.6f, 1.3f};   // the racket's hit box
    float minY = -10.f, maxY = -0.45f;  // where it may be dragged
    bool isTop = false;
    bool canMove = false;
    CourtGrip grip;
    engine::Vec2 offset;                // racket position minus the grabbing press

    engine::Vec2 GeneratePoint();
    void StartMove() { canMove = true; }
    void StopMove() { canMove = false; grip.Release(); }
    void SetIndicationSprite();
    void HideIndicationSprite();
    void TurnRacket();
    bool Hits(engine::Vec2 world) const;
    engine::Vec2 position() const;

    void Awake() override;
    void OnEnable() override { canMove = true; }
    void Update() override;
    void OnDestroy() override;
};

// The computer's side: slides along x towards the ball's next point, and, when it cannot
// reach a ball in time, still returns it a second after it arrived.
class TennisEnemy : public engine::Component {
public:
    static inline TennisEnemy* instance = nullptr;
    static constexpr float kAimOffset = 0.35f;
    static constexpr float kFollowRate = 6.f;
    static constexpr float kGiveUpSeconds = 1.f;
    TennisRacket* side = nullptr;  // the top racket it moves
    float waited = 0;

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
