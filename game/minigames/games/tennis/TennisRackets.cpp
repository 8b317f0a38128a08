/*
 * Moves the two rackets, one from a player's drag and the other from either a drag or the
 * computer. GeneratePoint draws a landing point and keeps it in lastPoint, which then places the
 * marker and gives the computer its aim. A drag moves a racket only while canMove is set, whereas
 * TennisEnemy writes straight to its side's transform.
 */
#include "game/minigames/games/tennis/TennisRackets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/games/tennis/TennisBall.h"

namespace pofo {

using engine::Vec2;
using engine::Vec3;

void TennisRacket::Awake() {
    if (isTop) top = this;
    else instance = this;
    grip.hits = [this](Vec2 world) { return Hits(world); };
}

void TennisRacket::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (top == this) top = nullptr;
}

Vec2 TennisRacket::position() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

bool TennisRacket::Hits(Vec2 world) const {
    const Vec2 p = position();
    return std::fabs(world.x - p.x) <= hitSize.x * 0.5f && std::fabs(world.y - p.y) <= hitSize.y * 0.5f;
}

Vec2 TennisRacket::GeneratePoint() {
    lastPoint = randPos.RandomPoint();
    return lastPoint;
}

void TennisRacket::SetIndicationSprite() {
    if (!inidicationSprite) return;
    inidicationSprite->transform().SetPosition({lastPoint.x, lastPoint.y, 0.f});
    inidicationSprite->SetActive(true);
}

void TennisRacket::HideIndicationSprite() {
    if (inidicationSprite) inidicationSprite->SetActive(false);
}

void TennisRacket::TurnRacket() {
    if (!racket) return;
    Vec3 e = racket->transform().localEulerAngles();
    e.z = -e.z;
    racket->transform().SetLocalEulerAngles(e);
}

void TennisRacket::Update() {
    if (!canMove) return;
    const auto point = grip.Update();
    // The distance from press to racket centre is kept for the whole drag, so the racket does not
    // jump under the press: grabbed 0.5 right of its centre, it keeps an offset of -0.5.
    if (grip.justGrabbed) offset = position() - grip.pressWorld;
    if (!point) return;
    const Vec2 next{point->x + offset.x, std::clamp(point->y + offset.y, minY, maxY)};
    transform().SetPosition({next.x, next.y, transform().position().z});
}

void TennisEnemy::Update() {
    TennisBall* ball = TennisBall::instance;
    if (!side || !ball || !ball->gameObject().activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    Vec3 p = side->transform().position();
    const float aim = side->lastPoint.x - kAimOffset;
    // Covers a share of the remaining distance per frame, 0.1 of it at 60 frames a second. The
    // clamp stops a frame longer than a sixth of a second from overshooting the aim.
    p.x += (aim - p.x) * std::clamp(kFollowRate * dt, 0.f, 1.f);
    side->transform().SetPosition(p);
    // A ball it could not reach: after a second at its point it is played back anyway.
    if (ball->moveToEnemy && ball->waiting()) {
        waited += dt;
        if (waited >= kGiveUpSeconds) {
            waited = 0;
            p.x = ball->transform().position().x;
            side->transform().SetPosition(p);
            ball->OnRacket(false);
        }
    } else {
        waited = 0;
    }
}

}  // namespace pofo
