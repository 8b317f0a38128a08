/*
 * Refresh copies each marker's anchor into the limit positions, once per frame through Update; a
 * marker that is null or has no RectTransform leaves its last position unchanged.
 */
#include "game/minigames/games/crash/CrashScreenLimit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pofo {
namespace {
engine::Vec2 Fraction(engine::GameObject* marker, engine::Vec2 fallback) {
    auto* rt = marker ? engine::ui::RectTransform::Of(*marker) : nullptr;
    return rt ? rt->anchorMin() : fallback;
}
}  // namespace

void CrashScreenLimit::Refresh() {
    topLimitPos = Fraction(topLimit, topLimitPos);
    bottomLimitPos = Fraction(bottomLimit, bottomLimitPos);
}

void CrashScreenLimit::Update() { Refresh(); }

}  // namespace pofo
