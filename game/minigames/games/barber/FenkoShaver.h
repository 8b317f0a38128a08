#pragma once
// The razor: it rides a little above the finger (so the finger does not hide the cut) and
// shaves the current customer's mask along its path each frame. XL makes it 1.5 times larger
// with a three-times radius, for 9 real seconds or, as a power-up, for good.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace pofo {

class FenkoShaver : public engine::Component {
public:
    static inline FenkoShaver* instance = nullptr;
    static constexpr float kXLSeconds = 9.f;
    engine::Vec2 offset{0.f, 90.f};   // razor tip from the finger, canvas units
    engine::GameObject* razor = nullptr;
    engine::Vec3 ogScale{1.f, 1.f, 1.f};
    bool isXL = false, perpetualXL = false;

    // The razor tip for a finger point.
    engine::Vec2 TipFor(engine::Vec2 finger) const;
    bool xl() const { return isXL || perpetualXL; }
    void Shave(engine::Vec2 tip);
    void ActivateXL();
    void PerpetualXL();
    void DeactivateXL();

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool wasDown_ = false;
    engine::Vec2 last_;
    engine::TweenHandle xlTimer_;
};

}  // namespace pofo
