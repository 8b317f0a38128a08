/*
 * Counts contacts and picks the body's drag from the count. Leaving one of two contacts gives 1
 * and keeps the ground drag; leaving the last gives 0 and brings back the air drag.
 */
#include "game/pet/DragOnLand.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace pofo {

void DragOnLand::Start() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    drag_ = airDrag;
    Apply();
}

void DragOnLand::OnCollisionEnter2D(const engine::Collision2D&) {
    ++collisionCount;
    drag_ = collisionCount <= 0 ? airDrag : groundDrag;
    Apply();
}

void DragOnLand::OnCollisionExit2D(const engine::Collision2D&) {
    --collisionCount;
    drag_ = collisionCount <= 0 ? airDrag : groundDrag;
    Apply();
}

void DragOnLand::Apply() {
    if (rb) rb->SetDrag(drag_);
}

}  // namespace pofo
