/*
 * Draws a prize by weight and turns the disc to show it. Spin picks the piece first, and the
 * animation then merely travels to that piece's angle, so the visible motion never decides the
 * result. The spinning flag blocks a second Spin until the tween completes, and the piece is then
 * handed to onSpinEnd.
 */
#include "game/goals/PickerWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace pofo {

void PickerWheel::SetPieces(std::vector<WheelPiece> pieces) {
    pieces_ = std::move(pieces);
    if (onPiecesChanged) onPiecesChanged(pieces_);
}

int PickerWheel::DrawPiece() const {
    float total = 0;
    for (const auto& p : pieces_) total += std::max(p.chance, 0.f);
    if (pieces_.empty() || total <= 0) return 0;
    float roll = engine::Random::Range(0.f, total);
    // Walks the list, using up the roll. Chances 1 and 3 give a total of 4; a roll of 2.5 leaves
    // 1.5 after the first piece and -1.5 after the second, so index 1 wins. Negative chances count
    // as 0.
    for (size_t i = 0; i < pieces_.size(); ++i) {
        roll -= std::max(pieces_[i].chance, 0.f);
        if (roll < 0) return int(i);
    }
    return int(pieces_.size()) - 1;
}

float PickerWheel::AngleFor(int slot) const {
    // Slot i is drawn centred at i * step clockwise from the top; turning the disc
    // counter-clockwise by that much brings it back under the pointer.
    const float step = pieces_.empty() ? 0.f : 360.f / float(pieces_.size());
    // With 8 pieces the step is 45, so slot 3 needs 135 degrees.
    return float(slot) * step;
}

void PickerWheel::Spin() {
    if (spinning_ || pieces_.empty() || !wheelCircle) return;
    spinning_ = true;
    const int slot = DrawPiece();
    const float start = std::fmod(wheelCircle->localEulerAngles().z, 360.f);
    const float target = AngleFor(slot) + 360.f * kTurns;
    engine::Transform* disc = wheelCircle;
    engine::Tweens::Float(&gameObject(), start, target, kSpinSeconds, [disc](float z) {
        disc->SetLocalEulerAngles({0, 0, z});
    })
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this, slot] {
            // Cleared before the callback so that the handler may start another spin. The index is
            // checked again because SetPieces may have shortened the list during the spin.
            spinning_ = false;
            if (onSpinEnd && slot < int(pieces_.size())) onSpinEnd(pieces_[size_t(slot)]);
        });
}

void PickerWheel::ResetRotation() {
    if (wheelCircle) wheelCircle->SetLocalEulerAngles({0, 0, 0});
}

}  // namespace pofo
