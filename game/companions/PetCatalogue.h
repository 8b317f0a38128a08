#pragma once
// The companion content, loaded and checked once: the species with their companions, the
// rarity weights, the crate offers, the accessories and each room's two resting spots.
#include <filesystem>
#include <string>
#include <vector>

#include "game/companions/PetSO.h"

namespace pofo {

struct MascotDesignCrate {
    PetSpecie petSpecie = PetSpecie::Cat;
    int price = 0;
    engine::Color petColor;
    std::string crateName;  // "CAJA GATUNA"
};

struct MascotAccessory {
    std::string name;  // the offer's label, part of its saved key
    int price = 0;
};

struct PetRoomPos {
    float leftX = -3.f, rightX = 3.f;  // from the room's centre
    float y = -6.3f;                   // the feet
};

class PetCatalogue {
public:
    std::vector<PetCategorySO> petCategories;
    std::vector<ProbByPetCategory> probabilities;
    std::vector<MascotDesignCrate> crates;
    std::vector<MascotAccessory> accessories;
    std::vector<PetRoomPos> spots;

    // The species' list (its companions, then its legendaries), or nullptr without one.
    const std::vector<PetSO>* GetPetList(PetSpecie specie) const;
    // The first entry of the species' list with that asset name, ordinal.
    const PetSO* GetPet(PetSpecie specie, std::string_view assetName) const;
    // Every species' list, in catalogue order.
    std::vector<std::pair<PetSpecie, const PetSO*>> RetrievePetList() const;
    const MascotDesignCrate* GetDesign(PetSpecie specie) const;
    // The weight of the first record for the category, 0 when none.
    float GetProbabilityByCategory(PetCategory category) const;

    // Reads catalogue.json, shop.json and spots.json under `folder` of the content; every
    // problem is appended to `errors` and the faulty entry is left out.
    static PetCatalogue Load(const std::filesystem::path& folder, std::vector<std::string>& errors);
    // The shipped content, loaded on first use (errors logged).
    static const PetCatalogue& Shipped();
};

}  // namespace pofo
