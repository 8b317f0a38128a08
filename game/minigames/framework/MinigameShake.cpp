/*
 * Starts preset shakes on the main camera, and copies that camera's shake onto an interface
 * rectangle; both do nothing when there is no camera shake.
 */
#include "game/minigames/framework/MinigameShake.h"

#include "engine/core/GameObject.h"
#include "engine/render/CameraShake.h"
#include "engine/ui/RectTransform.h"

namespace pofo {

void MinigameShake::Explosion() {
    if (auto* shake = engine::CameraShake::OnMainCamera()) shake->ShakeOnce(engine::ShakeSettings::Explosion());
}

void MinigameShake::Light() {
    if (auto* shake = engine::CameraShake::OnMainCamera()) shake->ShakeOnce(engine::ShakeSettings::Light());
}

void UiShakeFollower::Start() {
    if (auto* rt = engine::ui::RectTransform::Of(gameObject())) rest_ = rt->anchoredPosition();
}

void UiShakeFollower::LateUpdate() {
    auto* rt = engine::ui::RectTransform::Of(gameObject());
    auto* shake = engine::CameraShake::OnMainCamera();
    if (!rt || !shake) return;
    const engine::Vec2 offset = shake->positionOffset();
    // Added to the resting position, not the current one, so offsets never pile up: at 90 units,
    // an offset of 0.1 moves it 9.
    rt->SetAnchoredPosition({rest_.x + offset.x * canvasUnitsPerWorldUnit, rest_.y + offset.y * canvasUnitsPerWorldUnit});
    transform().SetLocalEulerAngles({0, 0, shake->rotationOffset()});
}

}  // namespace pofo
