/*
 * Turns the first touch into razor strokes on the current customer's hair. Each frame Update
 * places the razor at an offset from the finger and passes points along its path to the mask, with
 * a wider radius factor while XL is on.
 */
#include "game/minigames/games/barber/FenkoShaver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/BonusEffects.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/barber/FenkoTurns.h"
#include "game/minigames/games/barber/MaskDrawing.h"

namespace pofo {

using engine::Vec2;

void FenkoShaver::Awake() {
    instance = this;
    if (razor) ogScale = razor->transform().localScale();
}

// The offset grows with the razor's 1.5 scale, so the blade keeps its place relative to the
// finger.
Vec2 FenkoShaver::TipFor(Vec2 finger) const {
    const float k = xl() ? 1.5f : 1.f;
    return {finger.x + offset.x * k, finger.y + offset.y * k};
}

void FenkoShaver::Shave(Vec2 tip) {
    MaskDrawing* mask = FenkoTurns::instance ? FenkoTurns::instance->GetCurrentMask() : nullptr;
    if (!mask) return;
    mask->UpdateMask(tip, xl() ? 3.f : 1.f);
}

void FenkoShaver::Update() {
    const auto& touches = engine::Input::touches();
    const bool down = !touches.empty() && touches.front().phase != engine::TouchPhase::Ended &&
                      touches.front().phase != engine::TouchPhase::Canceled && MinigameMenu::GameInputAllowed() &&
                      FenkoTurns::instance && FenkoTurns::instance->IsInGameplay();
    if (razor) razor->SetActive(down);
    if (!down) {
        // Forgetting the stroke keeps the next touch from shaving a line from where the last one
        // ended.
        wasDown_ = false;
        return;
    }
    const Vec2 tip = TipFor(touches.front().canvasPosition);
    if (razor) {
        if (auto* rt = engine::ui::RectTransform::Of(*razor)) {
            auto* parent = rt->parentRect();
            // The tip is in canvas space but the razor is anchored to its parent's lower left
            // corner, so that corner is subtracted.
            const Vec2 origin = parent ? parent->worldCenter() - parent->size() * 0.5f : Vec2{};
            rt->SetAnchoredPosition({tip.x - origin.x, tip.y - origin.y});
        }
    }
    // Along the path since the last frame, so a quick stroke leaves no gaps.
    const Vec2 from = wasDown_ ? last_ : tip;
    const float length = std::hypot(tip.x - from.x, tip.y - from.y);
    // A move of 50 gives 4 steps of 12.5. A new touch has length 0 and still shaves once.
    const int steps = std::max(1, int(length / 12.f));
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        Shave({from.x + (tip.x - from.x) * t, from.y + (tip.y - from.y) * t});
    }
    last_ = tip;
    wasDown_ = true;
}

void FenkoShaver::ActivateXL() {
    if (perpetualXL) return;
    isXL = true;
    if (razor) razor->transform().SetLocalScale({ogScale.x * 1.5f, ogScale.y * 1.5f, ogScale.z});
    if (BonusEffects::instance) BonusEffects::instance->PlayEffect("Boost", 10.f);
    // Dropping the old timer gives a second pick-up its full time.
    xlTimer_.Kill();
    xlTimer_ = engine::Tweens::DelayedCall(&gameObject(), kXLSeconds, [this] { DeactivateXL(); }, /*unscaled*/ true);
}

void FenkoShaver::PerpetualXL() {
    perpetualXL = true;
    if (razor) razor->transform().SetLocalScale({ogScale.x * 1.5f, ogScale.y * 1.5f, ogScale.z});
}

void FenkoShaver::DeactivateXL() {
    isXL = false;
    // A perpetual XL keeps its size when a timed one runs out.
    if (!perpetualXL && razor) razor->transform().SetLocalScale(ogScale);
}

}  // namespace pofo
