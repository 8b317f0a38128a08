/*
 * Finds or adds a particle system on its own object and draws it during the interface's paint
 * pass, passing on the painter's placement, scale and tint.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

void ParticleGraphic::Awake() {
    Graphic::Awake();
    system();
}

ParticleSystem& ParticleGraphic::system() {
    if (!system_) {
        // Resolved once and then kept, so the render space is set only on the first call.
        system_ = gameObject().GetComponent<ParticleSystem>();
        if (!system_) system_ = &gameObject().AddComponent<ParticleSystem>();
        system_->renderSpace = ParticleRenderSpace::Interface;
    }
    return *system_;
}

void ParticleGraphic::Paint(UiPainter& painter) {
    ParticleSystem& ps = system();
    if (!ps.isActiveAndEnabled() || ps.particleCount() == 0) return;
    ParticleTarget target;
    // Three points fix an affine map: the origin gives the offset, the two unit points the axes.
    target.toCanvas = AffineThrough(painter.ToRenderer({0, 0}), painter.ToRenderer({1, 0}), painter.ToRenderer({0, 1}));
    target.pixelsPerCanvasUnit = painter.renderer().Viewport().scale;
    target.base = painter.Slot(EffectiveColor());
    DrawParticles(painter.renderer(), painter.textures().drawings(), ps, target);
}

}  // namespace engine::ui
