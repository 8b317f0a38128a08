/*
 * Swaps the normal pet object for one of several evolved ones under a fading flash, and swaps it
 * back on close. Enabling the object hides the play mode and evolves at once; Close undoes both
 * and deactivates the object, so the next activation starts over. currentIndex carries the choice
 * from one call to the next.
 */
#include "game/pet/EvolutionPromoMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/pet/PetEffects.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void EvolutionPromoMode::OnEnable() {
    if (playMode) playMode->SetActive(false);
    Evolve();
}

void EvolutionPromoMode::Evolve() {
    int count = int(evolvedPofos.size());
    if (count == 0) return;
    VisualEffect();
    int index = 0;
    // A single form is kept; with more, never the one already shown.
    if (count > 1) {
        // Draws again until the index differs from the one shown. After Close that is -1, so the
        // first draw is taken.
        do index = engine::Random::Range(0, count);
        while (index == currentIndex);
    }
    currentIndex = index;
    if (normalPofo) normalPofo->SetActive(false);
    ShowOnly(index);
}

void EvolutionPromoMode::Close() {
    currentIndex = -1;
    VisualEffect();
    if (normalPofo) normalPofo->SetActive(true);
    ShowOnly(-1);
    if (playMode) playMode->SetActive(true);
    gameObject().SetActive(false);
}

void EvolutionPromoMode::ShowOnly(int index) {
    for (int i = 0; i < int(evolvedPofos.size()); ++i)
        if (evolvedPofos[i]) evolvedPofos[i]->SetActive(i == index);
}

void EvolutionPromoMode::VisualEffect() {
    PetEffects::ExplosionShake();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ElectricShock");
    if (!canvasGroup) return;
    engine::GameObject* overlay = &canvasGroup->gameObject();
    // Ends a fade still running from an earlier flash, which would otherwise write the same alpha.
    engine::Tweens::Kill(overlay);
    canvasGroup->alpha = 1.f;
    engine::ui::CanvasGroup* group = canvasGroup;
    engine::Tweens::Float(overlay, 1.f, 0.f, 1.f, [group](float a) { group->alpha = a; });
}

}  // namespace pofo
