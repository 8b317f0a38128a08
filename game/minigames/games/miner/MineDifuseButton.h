#pragma once
// The button that defuses the explosive on top: held for one second (pressed, or the D key
// held) it fills and digs the block safely; letting go empties it.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Image;
}

namespace pofo {

class SoundSource;

class MineDifuseButton : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
public:
    engine::ui::Image* fillImage = nullptr;
    SoundSource* audioSource = nullptr;  // the fuse
    float fill = 0.f;
    bool isHolding = false;
    bool finished = false;

    // A fresh explosive: empty and ready again, held or not.
    void ResetButton();
    void StartHolding();
    void NotHolding();

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnEnable() override { ResetButton(); }
    void OnDisable() override;
    void Update() override;

private:
    bool keyHeld_ = false;
    bool pointerHeld_ = false;
};

}  // namespace pofo
