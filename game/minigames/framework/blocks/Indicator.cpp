/*
 * Shows each graphic at full opacity, then fades and deactivates it through tweens registered on
 * its own object.
 */
#include "game/minigames/framework/blocks/Indicator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace pofo {

void Indicator::ShowIndicator() {
    for (engine::ui::Graphic* g : sprs) {
        if (!g) continue;
        engine::GameObject* object = &g->gameObject();
        // Cancels an earlier flash still waiting or fading, which would otherwise hide the graphic
        // in the middle of the new one.
        engine::Tweens::Kill(object);
        object->SetActive(true);
        g->color.a = 1.f;
        engine::Tweens::DelayedCall(object, 2.f, [g, object] {
            engine::Tweens::Float(object, 1.f, 0.f, 3.f, [g](float a) { g->color.a = a; })
                .OnComplete([object] { object->SetActive(false); });
        });
    }
}

}  // namespace pofo
