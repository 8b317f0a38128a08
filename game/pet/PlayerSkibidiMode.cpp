/*
 * Applies the stored skibidi flag on waking and whenever asked, swapping the seat for the normal
 * bodies and setting only Pofo's height. Unset scene pointers are skipped.
 */
#include "game/pet/PlayerSkibidiMode.h"

#include "engine/core/GameObject.h"
#include "game/pet/PlayerStateAppereance.h"

namespace pofo {

void PlayerSkibidiMode::Awake() {
    instance_ = this;
    UpdateAppereance();
}

void PlayerSkibidiMode::UpdateAppereance() {
    bool on = PlayerStateAppereance::GetPofoSkibidiMode();
    if (skibidiSprite) skibidiSprite->SetActive(on);
    for (engine::GameObject* body : normalBodies)
        if (body) body->SetActive(!on);
    if (pofo) {
        engine::Vec3 p = pofo->localPosition();
        p.y = on ? skibidiHeight : normalHeight;
        pofo->SetLocalPosition(p);
    }
}

}  // namespace pofo
