/*
 * Runs a rally as a two-way switch: moveToEnemy picks the racket whose lastPoint is the ball's
 * target. FixedUpdate moves the ball there and looks for new racket contacts, which go through
 * OnRacket to a bounce that flips the switch and has the receiving racket generate a new point.
 * Update handles the looks and the countdown that ends the game.
 */
#include "game/minigames/games/tennis/TennisBall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/duel/CourtMath.h"
#include "game/minigames/games/tennis/TennisRackets.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/Vibration.h"

namespace pofo {

using engine::Vec2;
using engine::Vec3;

namespace {
void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}

// Circle against the racket's hit box.
bool Touches(Vec2 centre, float r, const TennisRacket& racket) {
    const Vec2 p = racket.position();
    const Vec2 half = racket.hitSize * 0.5f;
    // The distance from the box along each axis, zero when the centre lies within its span. With
    // half sizes 0.5 and 0.2, a centre 0.7 across and 0.1 up gives 0.2 and 0, which touches for a
    // radius of 0.32.
    const float dx = std::max(std::fabs(centre.x - p.x) - half.x, 0.f);
    const float dy = std::max(std::fabs(centre.y - p.y) - half.y, 0.f);
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

void TennisBall::Awake() { instance = this; }

void TennisBall::OnDestroy() {
    // A newer ball may already have taken the slot, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

Vec2 TennisBall::PlayerTargetPos() const { return player ? player->lastPoint : Vec2{0, -5}; }
Vec2 TennisBall::EnemyTargetPos() const { return enemy ? enemy->lastPoint : Vec2{0, 5}; }

float TennisBall::CourtT(bool clamped) const {
    const float from = PlayerTargetPos().y, to = EnemyTargetPos().y;
    // Equal heights would divide by zero. With the fallback points at -5 and 5, a ball at height 0
    // gives 0.5.
    if (to == from) return 0.f;
    const float t = (transform().position().y - from) / (to - from);
    return clamped ? std::clamp(t, 0.f, 1.f) : t;
}

bool TennisBall::waiting() const {
    const Vec3 p = transform().position();
    const Vec2 target = targetPos();
    return std::fabs(p.x - target.x) < 1e-4f && std::fabs(p.y - target.y) < 1e-4f;
}

void TennisBall::OnEnable() {
    timeToDie = 1.f;
    overPlayer_ = overEnemy_ = false;
    if (!twoPlayers) {
        BounceToEnemy();
        return;
    }
    const float from = PlayerTargetPos().y, to = EnemyTargetPos().y;
    if (to == from || CourtT(false) < 0.5f) BounceToEnemy();
    else BounceToPlayer();
}

void TennisBall::BounceToEnemy() {
    // A ball already heading there keeps its point, so a repeated call neither moves the target
    // nor vibrates again.
    if (moveToEnemy) return;
    timeToDie = 1.f;
    moveToEnemy = true;
    if (enemy) {
        enemy->GeneratePoint();
        if (twoPlayers) enemy->SetIndicationSprite();
    }
    if (player) {
        if (!twoPlayers) player->HideIndicationSprite();
        player->TurnRacket();
    }
    Vibration::LightVibrate();
}

void TennisBall::BounceToPlayer() {
    if (!moveToEnemy) return;
    moveToEnemy = false;
    if (player) {
        player->GeneratePoint();
        player->SetIndicationSprite();
    }
    if (enemy) enemy->TurnRacket();
    if (twoPlayers) Vibration::LightVibrate();
}

void TennisBall::OnRacket(bool isPlayer) {
    if (isPlayer) {
        // A contact with the player's own outgoing ball must not score twice.
        if (moveToEnemy) return;
        ++returns;
        if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
        DificultyIncreasing::IncreaseDificulty();
        Sound("playerRacket");
        BounceToEnemy();
    } else {
        Sound("enemyRacket");
        BounceToPlayer();
    }
}

void TennisBall::FixedUpdate() {
    const Vec3 p = transform().position();
    const Vec2 next = CourtMath::MoveTowards({p.x, p.y}, targetPos(), speed * engine::Time::fixedDeltaTime());
    transform().SetPosition({next.x, next.y, p.z});
    CheckRackets();
}

void TennisBall::CheckRackets() {
    const Vec3 p = transform().position();
    // Update shrinks the ball with distance and the hit radius follows: 0.32 near the player,
    // 0.176 at the far end at scale 0.55.
    const float r = radius * transform().localScale().x;
    // Contacts count as they begin, like a trigger's enter.
    const bool onPlayer = player && Touches({p.x, p.y}, r, *player);
    const bool onEnemy = enemy && Touches({p.x, p.y}, r, *enemy);
    const bool enterPlayer = onPlayer && !overPlayer_, enterEnemy = onEnemy && !overEnemy_;
    overPlayer_ = onPlayer;
    overEnemy_ = onEnemy;
    if (enterPlayer) OnRacket(true);
    // Handling the player's hit may have switched the ball off, so this is checked again.
    if (enterEnemy && gameObject().activeInHierarchy()) OnRacket(false);
}

void TennisBall::Update() {
    const float dt = engine::Time::deltaTime();
    Vec3 p = transform().position();
    if (sprite) sprite->sortingOrder = p.y < -1.f ? defaultLayer : hideLayer;
    const float t = CourtT(true);
    const float s = scaleInPlayer + t * (scaleInEnemy - scaleInPlayer);
    transform().SetLocalScale({s, s, 1.f});
    Vec3 e = transform().localEulerAngles();
    e.z += (moveToEnemy ? -1.f : 1.f) * rotSpeed * dt;
    transform().SetLocalEulerAngles(e);

    // In one-player mode only an incoming ball at the player's end runs the clock; with two
    // players either end does. For points at -5 and 5, the two-player zones are below -4.5 and
    // above 4.5. Anywhere else the clock refills.
    const bool counting = twoPlayers ? (t < 0.05f || t > 0.95f) : (t < 0.02f && !moveToEnemy);
    if (counting) {
        timeToDie -= dt;
        if (timeToDie <= 0.f) {
            timeToDie = 1.f;
            Sound("crowdSad");
            MinigameMenu::GameOver();
            gameObject().SetActive(false);
            return;
        }
    } else {
        timeToDie = 1.f;
    }
    // The tint follows the clock: with 0.25 left, green and blue drop to 0.25 and the ball looks
    // red.
    const float h = std::clamp(1.f - timeToDie, 0.f, 1.f);
    if (sprite) sprite->color = {1.f, 1.f - h, 1.f - h, 1.f};
}

}  // namespace pofo
