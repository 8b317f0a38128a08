#pragma once
// Pofo Hockey's moving pieces: the player's paddle (grabbed only by a press inside it), the
// computer's paddle, and the puck. Paddles are kinematic bodies driven by velocity, so the
// solver sweeps them against the puck and it cannot slip through.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/games/duel/CourtGrip.h"
#include "game/minigames/games/duel/CourtMath.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace pofo {

class HockeyPuck;

// Drives a kinematic body to a point by velocity, at most `maxSpeed`, stopping on it.
void DrivePaddle(engine::Rigidbody2D& body, engine::Vec2 target, float maxSpeed);

class HockeyPlayer : public engine::Component {
public:
    static inline HockeyPlayer* instance = nullptr;  // the bottom paddle
    static inline HockeyPlayer* top = nullptr;       // the top paddle with two players
    static constexpr float kMaxSpeed = 40.f;         // under one puck width per physics step

    bool wasJustClicked = true;
    bool canMove = true;
    engine::Vec2 playerSize{0.8f, 0.8f};  // half the picture's width and height
    CourtRect bounds;                     // where the paddle may go
    bool isTop = false;
    CourtGrip grip;
    engine::Rigidbody2D* body = nullptr;

    bool Inside(engine::Vec2 world) const;  // strictly inside the grab box
    engine::Vec2 position() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::optional<engine::Vec2> target_;
};

class HockeyAi : public engine::Component {
public:
    static inline HockeyAi* instance = nullptr;
    float MaxMovementSpeed = 9.f;
    HockeyPuck* Puck = nullptr;
    CourtRect bounds;           // its own rectangle
    float halfLineY = 0.f;      // the puck's half line
    engine::Vec2 startingPosition;
    engine::Vec2 targetPosition;
    bool isFirstTimeInOpponentsHalf = true;
    float offsetXFromTarget = 0;
    engine::Rigidbody2D* body = nullptr;

    void Awake() override { instance = this; }
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class HockeyPuck : public engine::Component {
public:
    static inline HockeyPuck* instance = nullptr;
    static constexpr float kMaxSpeed = 30.f;
    // A puck resting in the computer's half this long (pinned against a rail by its paddle,
    // which only ever moves onto it) is put back in play.
    static constexpr float kStuckSeconds = 3.f, kRestSpeed = 0.25f;
    engine::GameObject* player = nullptr;  // runs the reset while the puck is hidden
    engine::Vec2 home;
    float homeScale = 1.f;
    bool hasAnotated = false;
    CourtRect table;          // beyond this (goal pockets included) the puck has left the table
    int escapes = 0;          // times it left the table and was put back
    int unstuck = 0;          // times it rested in the computer's half and was put back
    float halfLineY = 0.f;
    float resting = 0;
    engine::Rigidbody2D* body = nullptr;
    engine::Collider2D* collider = nullptr;

    // The point is scored; the puck shrinks away and comes back at the centre 2 s later.
    void Score();
    // Puts it back at the centre, still (the revive, a puck off the table).
    void ResetToHome();

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D&) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;
};

}  // namespace pofo
