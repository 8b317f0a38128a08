#pragma once
// One site button on the map: it sits over its site's point in the city (clamped into the
// leftDown..rightUp area when the point is off screen), pops in when shown, grows while
// hovered and shows its label only then.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

namespace pofo {

class PopInEffect;

class MapButton : public engine::Component, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
public:
    float hoverScale = 1.2f;
    float scaleSpeed = 0.2f;
    engine::Vec3 originalScale{1, 1, 1};
    bool isHovered = false;
    engine::GameObject* siteName = nullptr;  // the label
    PopInEffect* popEffect = nullptr;          // on the same object, found when created
    engine::Camera* cam = nullptr;

    // Where the button goes for a point at viewport position `viewport` (each axis clamped
    // into 0..1) in the area spanned by `leftDown` and `rightUp`.
    static engine::Vec2 Place(engine::Vec2 viewport, engine::Vec2 leftDown, engine::Vec2 rightUp);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
};

}  // namespace pofo
