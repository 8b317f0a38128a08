#pragma once
// One companion (PetSO), one species' catalogue entry (PetCategorySO) and the records around
// them. Pictures are our drawings: a companion's look is its species' drawing read with its
// skin pattern and three colours.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/companions/PetTypes.h"

namespace pofo {

struct PetSO {
    std::string assetName;  // identity in saved keys ("Cat_Tabby", "Pet_Gold_Tabby")
    PetType petType = PetType::Tabby;
    PetCategory petCategory = PetCategory::Common;
    std::string petName;     // display name
    std::string petSkin;     // skin pattern of the species' drawing; empty when missing
    bool replaceColors = true;
    bool replaceColors_body = true;
    engine::Color petColor_1, petColor_2, petColor_3;  // body, belly and muzzle, markings
    float petScale = 1.f;
    std::string overlayTex;  // "Gold" or "Diamond" for legendaries
    std::string petPreview;  // the menu picture's name; empty when missing
};

struct LegendaryPet {
    std::string petName;
    std::string petSO;        // the base companion's asset name
    std::string metallicTex;  // "Gold" or "Diamond"
    std::string petPreview;
};

struct PetCategorySO {
    PetSpecie petSpecie = PetSpecie::Cat;
    std::vector<PetSO> pets;
    std::vector<LegendaryPet> legendaryPets;
    // `pets` followed by the derived legendaries, built once when the catalogue loads.
    std::vector<PetSO> list;
};

struct ProbByPetCategory {
    PetCategory category = PetCategory::Common;
    float probability = 0.f;
};

// The derived legendary of `base`: its look with the metal overlay, named "Pet_<metal>_<type>".
PetSO DeriveLegendary(const PetSO& base, const LegendaryPet& entry);

}  // namespace pofo
