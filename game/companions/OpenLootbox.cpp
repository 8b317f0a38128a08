/*
 * Draws a companion from a species' crate, plays the reveal and hands the prize over.
 * OpenLootboxAnim fixes the winner before the animation begins; Reveal then steps through the
 * phases while Shuffle flips pictures beside it purely for show. Both routines belong to this
 * component, so stopping its routines ends them together. Nothing is unlocked until Claim, which
 * stores the prize and clears the pending crate, while SpinAgain discards the draw and starts over
 * after a rewarded ad.
 */
#include "game/companions/OpenLootbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetDraw.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"
#include "game/home/RoomChanging.h"
#include "game/ui/SoundSource.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

using engine::Color;
using engine::Tweens;
namespace Wait = engine::Wait;

void OpenLootbox::Awake() { instance = this; }
void OpenLootbox::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const char* OpenLootbox::PhaseName(Phase p) {
    switch (p) {
        case Phase::Closed: return "closed";
        case Phase::Dropping: return "dropping";
        case Phase::Shuffling: return "shuffling";
        case Phase::Revealed: return "revealed";
        case Phase::Choosing: return "choosing";
    }
    return "closed";
}

std::pair<std::string, Color> OpenLootbox::CategoryLabel(PetCategory category) {
    switch (category) {
        case PetCategory::Common: return {"Comun", Color{1, 1, 1, 1}};
        case PetCategory::Rare: return {"Raro", Color{0, 1, 1, 1}};
        case PetCategory::Epic: return {"Epico", Color{0, 1, 0, 1}};
        case PetCategory::Legendary: return {"Legendario", Color{1, 235.f / 255.f, 4.f / 255.f, 1}};
    }
    return {"", Color{1, 1, 1, 1}};
}

// Sprites keep the catalogue's order, the same order as pets, so one index such as winnerInd
// serves both lists. The category's weight is given to each companion rather than shared out: two
// commons at 60 and one rare at 30 add up to 150, not 90.
std::vector<PetSprite> OpenLootbox::BuildSprites(const PetCatalogue& cat, PetSpecie specie) {
    std::vector<PetSprite> sprites;
    if (const auto* list = cat.GetPetList(specie))
        for (const PetSO& p : *list)
            sprites.push_back({p.petCategory, double(cat.GetProbabilityByCategory(p.petCategory)), art::PetPreview(specie, p)});
    return sprites;
}

// Uses the same weights as BuildSprites but renders no pictures, so the shop can ask cheaply. The
// two must stay in step, or a crate could be sold on other weights than it is drawn with.
bool OpenLootbox::CanOpen(const PetCatalogue& cat, PetSpecie specie) {
    std::vector<double> w;
    if (const auto* list = cat.GetPetList(specie))
        for (const PetSO& p : *list) w.push_back(cat.GetProbabilityByCategory(p.petCategory));
    return PetDraw::CanDraw(w);
}

int OpenLootbox::DrawIndex(const std::vector<PetSprite>& sprites) {
    std::vector<double> w;
    w.reserve(sprites.size());
    for (const PetSprite& s : sprites) w.push_back(s.weight);
    // [0, 1): a full 53-bit fraction of the game's generator.
    const double r = double(engine::Random::engine_()() >> 11) * (1.0 / 9007199254740992.0);
    return PetDraw::PickByWeight(w, r);
}

void OpenLootbox::SetPetCategory(PetCategory category) {
    if (!petCategory) return;
    auto [text, color] = CategoryLabel(category);
    petCategory->SetText(text);
    petCategory->color = color;
}

void OpenLootbox::DisplayEvo(int index) {
    // The range check also covers an empty list and a missing winner, leaving the current picture
    // as it is.
    if (!petPrev || index < 0 || index >= int(petSprites.size())) return;
    petPrev->SetDrawing(petSprites[size_t(index)].preview);
}

void OpenLootbox::OpenLootboxAnim(PetSpecie s, std::optional<Color> crateFront, bool mayRedraw) {
    specie = s;
    canRespin = mayRedraw;
    if (crateFront) front = crateFront;
    if (boxImage) boxImage->SetDrawing(art::CratePicture(specie, front.value_or(Color::Hex(0xC98A4B))));
    const auto* list = catalogue->GetPetList(specie);
    pets = list ? *list : std::vector<PetSO>{};
    petSprites = BuildSprites(*catalogue, specie);
    accumulatedWeight = 0;
    for (const PetSprite& p : petSprites) accumulatedWeight += p.weight;
    // Drawn from the sprites just built, so this has to follow BuildSprites. The shuffle has no
    // influence on the result.
    winnerInd = GetRandomPieceIndex();
    // Ends an earlier Reveal and its Shuffle, which would otherwise keep changing the same widgets
    // and phase_ alongside the new run.
    engine::StopAllRoutines(this);
    // Opened before the check below, so a component sitting inside the panel can count as active.
    // If it is still inactive, the winner stays drawn but no reveal plays.
    if (panel) panel->SetActive(true);
    if (!isActiveAndEnabled()) return;
    engine::StartRoutine(this, Reveal());
    if (audioSource) audioSource->Play();
}

engine::Routine OpenLootbox::Shuffle() {
    const int count = int(petSprites.size());
    auto uniform = [](int lo, int hi) { return engine::Random::Range(lo, hi); };
    // -1 stands for no previous picture; after that the picture just shown is passed in when
    // choosing the next one.
    int shown = PetDraw::NextShuffleIndex(count, -1, uniform);
    for (float step : PetDraw::ShuffleSteps()) {
        DisplayEvo(shown);
        co_await Wait::Seconds(step);
        shown = PetDraw::NextShuffleIndex(count, shown, uniform);
    }
}

// Timeline in seconds: the box drops until 1.15, the shuffle runs until 5.5, the winner shows, and
// the buttons appear at 6.15. Everything an earlier run may have changed is reset first, because
// the same widgets serve each opening.
engine::Routine OpenLootbox::Reveal() {
    engine::GameObject* self = &gameObject();
    Tweens::Kill(self);
    phase_ = Phase::Dropping;
    if (newMascotButtons) newMascotButtons->SetActive(false);
    if (alreadyHaveMascotButtons) alreadyHaveMascotButtons->SetActive(false);
    if (spinAgainButton) spinAgainButton->SetActive(false);
    if (glow) glow->transform().SetLocalScale({0.5f, 0.5f, 1});
    if (glowAlpha) glowAlpha->alpha = 0;
    if (vignette) vignette->alpha = 0;
    if (boxAlpha) boxAlpha->alpha = 1;
    if (petPrev) petPrev->color = Color{0.6f, 0.6f, 0.6f, 1};
    if (petName) petName->SetText("");
    if (petCategory) petCategory->SetText("");
    if (boxImage) boxImage->material().SetFloat("_Brightness", 0);
    if (box) {
        box->transform().SetLocalScale({1, 1, 1});
        box->SetAnchoredPosition({0, 2000});
        Tweens::Float(self, 2000, 0, 0.65f, [b = box](float y) { b->SetAnchoredPosition({0, y}); }).SetEase(engine::Ease::OutBounce);
    }
    // The 0.65 s matches the drop tween and the 0.5 s lets the box rest; changing the tween's
    // length means changing this wait too.
    co_await Wait::Seconds(0.65f + 0.5f);

    phase_ = Phase::Shuffling;
    engine::StartRoutine(this, Shuffle());
    if (boxImage)
        Tweens::Float(self, 0, 1, 2.f, [img = boxImage](float v) { img->material().SetFloat("_Brightness", v); });
    // Ends 0.35 s before the wait below does, so it is finished when the reveal starts its own
    // scaling of the box.
    if (box) Tweens::Scale(box->transform(), {0.9f, 0.9f, 1}, 4.f);
    if (glow) Tweens::Scale(glow->transform(), {1.2f, 1.2f, 1}, 4.7f).SetEase(engine::Ease::OutQuad);
    // Lasts 4.7 s against a wait of 4.35 s, so glow and vignette reach full strength 0.35 s into
    // the reveal.
    Tweens::Float(self, 0, 1, 4.7f, [g = glowAlpha, v = vignette](float a) {
        if (g) g->alpha = a;
        if (v) v->alpha = a;
    }).SetEase(engine::Ease::OutQuad);
    co_await Wait::Seconds(4.35f);

    phase_ = Phase::Revealed;
    if (box) Tweens::Scale(box->transform(), {1.2f, 1.2f, 1}, 0.25f).SetEase(engine::Ease::OutQuad);
    if (boxAlpha) Tweens::Float(self, 1, 0, 0.25f, [a = boxAlpha](float v) { a->alpha = v; });
    if (winnerInd >= 0 && winnerInd < int(pets.size())) {
        DisplayEvo(winnerInd);
        if (petPrev) petPrev->color = Color{1, 1, 1, 1};
        SetPetCategory(pets[size_t(winnerInd)].petCategory);
        if (petName) petName->SetText(pets[size_t(winnerInd)].petName);
    }
    co_await Wait::Seconds(0.65f);

    phase_ = Phase::Choosing;
    // Read before Claim unlocks the winner, so it tells a duplicate from a new companion. An index
    // out of range counts as not owned.
    const bool owned = winnerInd >= 0 && winnerInd < int(pets.size()) && PetKeys::IsUnlocked(specie, pets[size_t(winnerInd)].assetName);
    if (alreadyHaveMascotButtons) alreadyHaveMascotButtons->SetActive(owned);
    if (newMascotButtons) newMascotButtons->SetActive(!owned);
    if (spinAgainButton) spinAgainButton->SetActive(canRespin);
    if (box) {
        Tweens::Scale(box->transform(), {0.9f, 0.9f, 1}, 0.3f).SetEase(engine::Ease::OutQuad);
        // The drop starts from the box's present height and keeps its x, so there is no jump
        // wherever the box stands.
        const float x = box->anchoredPosition().x, from = box->anchoredPosition().y;
        Tweens::Float(self, from, 70, 0.3f, [b = box, x](float y) { b->SetAnchoredPosition({x, y}); }).SetEase(engine::Ease::InQuad);
    }
}

void OpenLootbox::Claim() {
    if (winnerInd < 0 || winnerInd >= int(pets.size())) return;
    const std::string asset = pets[size_t(winnerInd)].assetName;
    // Looked up again by name; the first match is the one made current.
    const PetSO* pet = nullptr;
    for (const PetSO& p : pets)
        if (p.assetName == asset) {
            pet = &p;
            break;
        }
    // The prize is stored before the pending crate is cleared, so an interruption between the two
    // steps leaves the crate on record rather than losing both.
    PetKeys::Unlock(specie, pet->assetName);
    PetKeys::SetCurrent(specie, pet->assetName);
    PetKeys::ClearPendingCrate();
    // Stops a reveal still in progress, which could otherwise set phase_ again after it is closed
    // here.
    engine::StopAllRoutines(this);
    phase_ = Phase::Closed;
    if (PetFollowPlayer* f = PetFollowPlayer::instance) {
        const int room = RoomChanging::instance ? RoomChanging::instance->GetCurrentRoomIndex() : f->currentPos;
        // Noted before activation: a follower that was hidden takes its look from being activated,
        // while one already out needs it applied explicitly.
        const bool wasShown = f->gameObject().activeSelf();
        f->gameObject().SetActive(true);
        f->InstantPosition(room, true);
        if (wasShown)
            if (PetAppereance* look = PetAppereance::instance) look->ApplyPetAppearance(*pet, specie);
    }
    if (panel) panel->SetActive(false);
}

void OpenLootbox::SpinAgain() {
    if (!canRespin) return;
    OpenLootbox* self = this;
    // The ad can finish after this component is gone; the token lets the callback notice that
    // before it touches self. The new run is opened with mayRedraw false, so it ends without
    // offering another spin.
    auto token = lifeToken();
    PopUpManager::ShowRewardedAd(
        [self, token] {
            if (token.expired()) return;
            engine::StopAllRoutines(self);
            engine::Tweens::Kill(&self->gameObject());
            self->OpenLootboxAnim(self->specie, self->front, false);
        },
        nullptr);
}

}  // namespace pofo
