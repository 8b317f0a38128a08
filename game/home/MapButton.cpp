/*
 * Keeps a map button over its site's point and eases its size toward a resting or hovered target.
 * The pointer handlers only record the hover state and switch the label; Update reads that state
 * each frame and does the moving and scaling. Placement needs the MapMode singleton and its two
 * corner markers, while scaling gives way to the pop-in effect.
 */
#include "game/home/MapButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/home/MapMode.h"
#include "game/home/MapPoints.h"
#include "game/home/PopInEffect.h"

namespace pofo {

// With corners {100, 200} and {900, 1000}, a point at {0.25, 1.4} is clamped to {0.25, 1} and
// lands at {300, 1000}, on the area's edge.
engine::Vec2 MapButton::Place(engine::Vec2 v, engine::Vec2 ld, engine::Vec2 ru) {
    v = {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)};
    return {ld.x + (ru.x - ld.x) * v.x, ld.y + (ru.y - ld.y) * v.y};
}

void MapButton::Awake() {
    if (!cam) cam = engine::Camera::main();
    originalScale = {1, 1, 1};
    if (!popEffect) popEffect = gameObject().GetComponent<PopInEffect>();
}

void MapButton::OnEnable() {
    isHovered = false;
    if (siteName) siteName->SetActive(false);
}

void MapButton::OnPointerEnter(engine::ui::PointerEventData&) {
    isHovered = true;
    if (siteName) siteName->SetActive(true);
}

void MapButton::OnPointerExit(engine::ui::PointerEventData&) {
    isHovered = false;
    if (siteName) siteName->SetActive(false);
}

void MapButton::Update() {
    MapMode* map = MapMode::instance;
    if (!map) return;
    if (!cam) cam = engine::Camera::main();
    engine::ui::RectTransform* rt = engine::ui::RectTransform::Of(gameObject());
    engine::GameObject* point = MapPoints::instance ? MapPoints::instance->FindQuiet(gameObject().name()) : nullptr;
    if (cam && rt && point && map->leftDown && map->rightUp) {
        // The view as the canvas sees it: 1080 x 1920 reference units, y down.
        const engine::Vec2 canvas{1080.f, 1920.f};
        engine::Vec2 c = cam->WorldToCanvas(point->transform().position(), canvas);
        // Canvas y grows downward and viewport y upward, hence the flip: canvas y 480 becomes 1 -
        // 480 / 1920 = 0.75.
        engine::Vec2 viewport{c.x / canvas.x, 1.f - c.y / canvas.y};
        rt->SetAnchoredPosition(Place(viewport, map->leftDown->anchoredPosition(), map->rightUp->anchoredPosition()));
    }
    if (siteName) siteName->SetActive(isHovered);
    // While the pop-in runs it owns the scale; easing here as well would fight it.
    if (popEffect && popEffect->isAnimating) return;
    // At 0.2 speed a 1/60 s frame covers about 3% of the remaining distance. The clamp stops a
    // frame longer than 0.5 s from overshooting the target.
    float t = std::clamp(scaleSpeed * engine::Time::deltaTime() * 10.f, 0.f, 1.f);
    engine::Vec3 target = originalScale * (isHovered ? hoverScale : 1.f);
    engine::Vec3 s = transform().localScale();
    transform().SetLocalScale(s + (target - s) * t);
}

}  // namespace pofo
