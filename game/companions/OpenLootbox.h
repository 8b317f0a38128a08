#pragma once
// The crate's opening screen: the crate drops in, a shuffle of the species' companions spins
// while it glows, then the drawn one is revealed with its rarity; claim it, or redraw once
// for a rewarded ad.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "engine/routine/Routine.h"
#include "game/companions/PetCatalogue.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

class SoundSource;

struct PetSprite {
    PetCategory category = PetCategory::Common;
    double weight = 0;
    engine::Drawing preview;
};

class OpenLootbox : public engine::Component {
public:
    static inline OpenLootbox* instance = nullptr;
    enum class Phase { Closed, Dropping, Shuffling, Revealed, Choosing };

    engine::GameObject* panel = nullptr;
    engine::ui::RectTransform* box = nullptr;
    engine::ui::RectTransform* glow = nullptr;
    engine::ui::CanvasGroup* glowAlpha = nullptr;
    engine::ui::CanvasGroup* vignette = nullptr;
    engine::ui::CanvasGroup* boxAlpha = nullptr;
    engine::ui::Image* petPrev = nullptr;
    engine::ui::Image* boxImage = nullptr;
    engine::ui::Text* petName = nullptr;
    engine::ui::Text* petCategory = nullptr;
    engine::GameObject* newMascotButtons = nullptr;
    engine::GameObject* alreadyHaveMascotButtons = nullptr;
    engine::GameObject* spinAgainButton = nullptr;
    SoundSource* audioSource = nullptr;  // played when an opening starts
    const PetCatalogue* catalogue = &PetCatalogue::Shipped();

    int winnerInd = -1;
    double accumulatedWeight = 0;
    std::vector<PetSO> pets;
    PetSpecie specie = PetSpecie::Cat;
    std::vector<PetSprite> petSprites;
    bool canRespin = false;
    std::optional<engine::Color> front;  // the crate's colour shown on the screen

    // Whether a species' crate can be opened: at least three entries and a positive total.
    static bool CanOpen(const PetCatalogue& catalogue, PetSpecie specie);
    // One entry per companion of the species' list: category, weight and picture.
    static std::vector<PetSprite> BuildSprites(const PetCatalogue& catalogue, PetSpecie specie);
    // A winner drawn by weight with the game's random source; -1 when nothing can be drawn.
    static int DrawIndex(const std::vector<PetSprite>& sprites);

    void OpenLootboxAnim(PetSpecie specie, std::optional<engine::Color> front, bool mayRedraw);
    void Claim();
    void SpinAgain();
    int GetRandomPieceIndex() const { return DrawIndex(petSprites); }
    float GetProbabilityByCategory(PetCategory category) const { return catalogue->GetProbabilityByCategory(category); }
    void SetPetCategory(PetCategory category);
    void DisplayEvo(int index);

    Phase phase() const { return phase_; }
    static const char* PhaseName(Phase p);
    // The rarity label's text and colour for a category (also used by the collection).
    static std::pair<std::string, engine::Color> CategoryLabel(PetCategory category);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    engine::Routine Shuffle();
    Phase phase_ = Phase::Closed;
};

}  // namespace pofo
