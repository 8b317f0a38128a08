#include "game/companions/PetFollowPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/companions/PetAnimation.h"

namespace pofo {

void PetFollowPlayer::Awake() { instance = this; }
void PetFollowPlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Vec3 PetFollowPlayer::GetSide(int room, bool left) const {
    const float centre = roomCentreX ? roomCentreX(room) : 0.f;
    const PetRoomPos spot = room >= 0 && room < int(petRoomPos.size()) ? petRoomPos[size_t(room)] : PetRoomPos{};
    return {centre + (left ? spot.leftX : spot.rightX), spot.y, 0.f};
}

bool PetFollowPlayer::running() const { return petAnimation && petAnimation->isRunning; }

void PetFollowPlayer::Face(bool turned) {
    facingLeft_ = turned;
    transform().SetLocalEulerAngles({0, turned ? 180.f : 0.f, 0});
    // Sprites turn only about z; the y half-turn moves the children, each picture flips itself.
    for (engine::SpriteRenderer* sr : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->flipX = turned;
}

void PetFollowPlayer::InstantPosition(int room, bool left) {
    engine::Tweens::Kill(&gameObject());
    transform().SetPosition(GetSide(room, left));
    Face(!left);
    currentPos = room;
    if (petAnimation) petAnimation->Idle();
}

void PetFollowPlayer::PetFollowToRoom(int room, bool left) {
    // From the room being left: its centre, at its right spot's height and depth.
    const int from = left ? room - 1 : room + 1;
    const engine::Vec3 start = GetSide(from, false);
    const float startX = roomCentreX ? roomCentreX(from) : 0.f;
    transform().SetPosition({startX, start.y, start.z});
    Face(!left);
    if (petAnimation) petAnimation->Walk();
    currentPos = room;
    engine::Tweens::Kill(&gameObject());
    // Rooms stand the companion at different heights: it walks down or up to the new one's
    // along the way, or it would keep the height of the room it left.
    const engine::Vec3 target = GetSide(room, left);
    engine::Transform* t = &transform();
    const float startY = start.y;
    engine::Tweens::Float(&gameObject(), 0.f, 1.f, kWalkSeconds, [t, startX, startY, target](float k) {
        engine::Vec3 p = t->position();
        t->SetPosition({startX + (target.x - startX) * k, startY + (target.y - startY) * k, p.z});
    }).SetDelay(kStartDelay).SetEase(engine::Ease::OutCubic);
    PetAnimation* anim = petAnimation;
    engine::Tweens::DelayedCall(&gameObject(), kIdleAfter, [anim] {
        if (anim) anim->Idle();
    });
}

}  // namespace pofo
