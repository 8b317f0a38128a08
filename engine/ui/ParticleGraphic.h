#pragma once
// Draws the ParticleSystem on its own object inside an interface canvas, at the graphic's
// place in the hierarchy (above what comes before it, below what comes after), cut by the
// masks above it and faded by canvas groups. The system then measures in canvas units (y up)
// and the sprite pass leaves it alone. The graphic's colour tints every particle; it takes no
// touches by default.
#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

namespace engine::ui {

class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    // The system drawn: the one on this object, added when missing.
    ParticleSystem& system();

    void Awake() override;
    void Paint(UiPainter& painter) override;

private:
    ParticleSystem* system_ = nullptr;
};

}  // namespace engine::ui
