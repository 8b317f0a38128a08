/*
 * Runs the queue of customers over two seats, swapping seat and character each time one is
 * finished. StartTurns seats the first customer; after that a face's MaskDrawing calls
 * CustomerDone, which scores and calls SpawnNewFenko, and that slides the old seat out to the
 * right and the other in from the left. currentFenko and current_ together pick the face in play,
 * and GetCurrentMask returns null until the first spawn has set them.
 */
#include "game/minigames/games/barber/FenkoTurns.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/BonusEffects.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/blocks/XLButton.h"
#include "game/minigames/games/barber/MaskDrawing.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

namespace {
constexpr float kSlide = 1300.f;  // canvas units a seat slides in and out
}

Character CharacterRandom::RandomizeCharacter() {
    // A roll of 0.15 after Fenko gives Quimo, 0.2 gives Fenko again. Two Quimos cannot be drawn in
    // a row.
    if (ch == Character::Fenko) ch = engine::Random::value() < 0.2f ? Character::Quimo : Character::Fenko;
    else ch = Character::Fenko;
    return ch;
}

void FenkoTurns::StartTurns() {
    isInGameplay = true;
    if (currentFenko < 0) SpawnNewFenko();
}

MaskDrawing* FenkoTurns::GetCurrentMask() const {
    if (currentFenko < 0) return nullptr;
    return fenkos[size_t(currentFenko)][size_t(current_)].mask;
}

void FenkoTurns::SpawnNewFenko() {
    if (currentFenko >= 0) {
        // The seated customer leaves: its face slides out and is hidden half a second later.
        engine::ui::RectTransform* seat = seats[size_t(currentFenko)];
        // Must run before currentFenko and current_ change, since GetCurrentMask reads both. It
        // stops the leaving face's check while the face is still sliding.
        if (MaskDrawing* m = GetCurrentMask()) m->DisableMaskInstance();
        engine::Tweens::Kill(&seat->gameObject());
        engine::Tweens::Float(&seat->gameObject(), 0.f, kSlide, 0.5f, [seat](float x) { seat->SetAnchoredPosition({x, 0.f}); })
            .SetEase(engine::Ease::InBack)
            .OnComplete([seat] { seat->gameObject().SetActive(false); });
    }
    currentFenko = currentFenko == 0 ? 1 : 0;
    // The static ch keeps the drawn character even when the fallback below seats the other one, so
    // the next draw follows the draw, not the face shown.
    Character next = CharacterRandom::RandomizeCharacter();
    // A face whose guide was refused cannot sit: the other character takes the seat.
    if (!fenkos[size_t(currentFenko)][size_t(next)].mask) next = next == Character::Quimo ? Character::Fenko : Character::Quimo;
    current_ = next;
    engine::ui::RectTransform* seat = seats[size_t(currentFenko)];
    // This seat may still be sliding out. Killing that tween before SetActive keeps its hide step
    // from undoing the activation.
    engine::Tweens::Kill(&seat->gameObject());
    seat->gameObject().SetActive(true);
    for (int c = 0; c < 2; ++c) {
        FenkoFace& f = fenkos[size_t(currentFenko)][size_t(c)];
        if (f.face) f.face->SetActive(c == int(current_) && f.mask);
    }
    FenkoFace& face = fenkos[size_t(currentFenko)][size_t(current_)];
    for (auto& variants : face.parts) {
        // Leaves one variant of each part active; an empty list skips the random draw.
        const int pick = variants.empty() ? -1 : engine::Random::Range(0, int(variants.size()));
        for (int i = 0; i < int(variants.size()); ++i) variants[size_t(i)]->SetActive(i == pick);
    }
    seat->SetAnchoredPosition({-kSlide, 0.f});
    engine::Tweens::Float(&seat->gameObject(), -kSlide, 0.f, 0.45f, [seat](float x) { seat->SetAnchoredPosition({x, 0.f}); })
        .SetEase(engine::Ease::OutBack);
    if (current_ == Character::Quimo && BonusEffects::instance) BonusEffects::instance->PlayEffect("Glare", 2.f);
    // Rolled anew for each customer, so a button left from the last one is withdrawn on a failed
    // roll.
    if (XLButton::instance) {
        if (engine::Random::value() < kXLChance) XLButton::instance->ActivateButton();
        else XLButton::instance->DeactivateButton();
    }
}

void FenkoTurns::CustomerDone(int character) {
    // A check that ends after EndTurns neither scores nor seats anyone.
    if (!isInGameplay) return;
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("levelUp");
    if (GameplayStats::instance) GameplayStats::instance->AddScore(character == int(Character::Quimo) ? 2 : 1);
    ++served;
    SpawnNewFenko();
}

}  // namespace pofo
