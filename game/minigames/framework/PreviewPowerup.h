#pragma once
// Shows the icon of the power-up taken for this game; one-hit power-ups clear it when used.
#include "engine/core/Component.h"

namespace engine {
struct Drawing;
}
namespace engine::ui {
class Image;
}

namespace pofo {

class PreviewPowerup : public engine::Component {
public:
    static inline PreviewPowerup* instance = nullptr;
    engine::ui::Image* icon = nullptr;

    // None hides the image.
    void SetIcon(const engine::Drawing* picture);
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
