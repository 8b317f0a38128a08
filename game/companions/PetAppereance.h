#pragma once
// The companion's look and the catalogue's operations: which companion is current, drawing
// it with its species' look and wearing its accessory.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/companions/PetCatalogue.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace pofo {

class PetAppereance : public engine::Component {
public:
    static inline PetAppereance* instance = nullptr;

    const PetCatalogue* petCategories = &PetCatalogue::Shipped();
    engine::Transform* petScaler = nullptr;  // optional
    engine::SpriteRenderer* petBodyRend = nullptr;

    const std::vector<PetSO>* GetPetList(PetSpecie specie) const { return petCategories->GetPetList(specie); }
    const PetSO* GetPet(PetSpecie specie, std::string_view assetName) const { return petCategories->GetPet(specie, assetName); }
    std::vector<std::pair<PetSpecie, const PetSO*>> RetrievePetList() const { return petCategories->RetrievePetList(); }
    void SetCurrentPet(const PetSO& pet, PetSpecie specie);
    // The current companion: the stored one, else Cat "Cat_Tabby". nullptr when neither is
    // in the catalogue.
    const PetSO* currentPet() const;
    PetSpecie currentSpecie() const;
    // Whether a companion is out: "currentPet" holds a companion of the catalogue.
    bool isOut() const;
    // Setting false deletes "currentPet"; setting true does nothing.
    static bool petEquipped();
    static void SetPetEquipped(bool on);

    void ApplyPetAppearance(const PetSO& pet, PetSpecie specie);
    // The shown look's asset name, empty before any.
    const std::string& appliedAsset() const { return applied_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string applied_;
};

}  // namespace pofo
