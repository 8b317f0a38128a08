#pragma once
// The prize wheel widget: shows its pieces around a disc in list order, spins with an
// ease-out over several turns and lands on a piece drawn in proportion to the chances,
// then calls the spin-end callback with it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/goals/WheelPiece.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace pofo {

class PickerWheel : public engine::Component {
public:
    static constexpr float kSpinSeconds = 4.5f;
    static constexpr int kTurns = 6;

    engine::Transform* wheelCircle = nullptr;  // the rotating disc
    std::function<void(const WheelPiece&)> onSpinEnd;
    // Called when the piece list changes so the disc can show the new icons.
    std::function<void(const std::vector<WheelPiece>&)> onPiecesChanged;

    const std::vector<WheelPiece>& wheelPieces() const { return pieces_; }
    void SetPieces(std::vector<WheelPiece> pieces);
    bool isSpinning() const { return spinning_; }
    // Index in the list drawn by chance (engine random source).
    int DrawPiece() const;
    // The disc angle (degrees, counter-clockwise) that puts list entry `slot` under the
    // pointer at the top.
    float AngleFor(int slot) const;
    void Spin();
    void ResetRotation();

private:
    std::vector<WheelPiece> pieces_;
    bool spinning_ = false;
};

}  // namespace pofo
