/*
 * Fades an overlay in to cover the map's changes and out again in a newly loaded scene. Play shows
 * the overlay and starts the fade, but hiding it is left to a separate ActiveFalse call. The
 * static flag carries the request to open across a scene load.
 */
#include "game/home/MapTransition.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace pofo {

void MapTransition::Awake() { instance = this; }
void MapTransition::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MapTransition::Start() {
    if (!startTransition) return;
    // Cleared once used, so a later overlay does not open again without a new trip.
    startTransition = false;
    Play("MapExitTrans2", 1.f, 0.f, 0.5f);
    engine::Tweens::DelayedCall(&gameObject(), 0.5f, [this] { ActiveFalse(); });
}

void MapTransition::Play(const char* name, float from, float to, float seconds) {
    playing = name;
    if (overlay) overlay->SetActive(true);
    if (!group) return;
    engine::ui::CanvasGroup* g = group;
    // Set at once so the overlay does not show a leftover alpha before the tween's first step.
    g->alpha = from;
    engine::Tweens::Float(&gameObject(), from, to, seconds, [g](float a) { g->alpha = a; }).SetEase(engine::Ease::OutQuad);
}

// Clouds cover the screen while the camera swings up, then part over the city.
void MapTransition::MapEnter() { Play("MapEnter", 0.f, 1.f, 0.3f); }
void MapTransition::MapExit() { Play("MapExit", 0.f, 1.f, 32.f / 60.f); }
void MapTransition::MapExitTrans1() { Play("MapExitTrans1", 0.f, 1.f, 32.f / 60.f); }
// Plays nothing itself; the fade runs in the Start of the next overlay.
void MapTransition::MapExitTrans2() { startTransition = true; }
void MapTransition::ActiveFalse() {
    if (overlay) overlay->SetActive(false);
}

}  // namespace pofo
