#pragma once
// A clean launch for the companions: empty world, in-memory store, the pop-up canvas, and a
// companion object built as the house builds it, over rooms 10.8 units apart.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/WorldFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/companions/PetCatalogue.h"
#include "game/core/EconomySystem.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace comptest {

using namespace engine;
using namespace pofo;

struct CompanionFixture : ::testing::Test, gametest::WorldFrames {
    void SetUp() override {
        Clean();
        Prefs::Install(Store::InMemory());
        Random::Seed(11);
        BuildPopUpCanvas(ShellContent{});
        Frame();
    }
    void TearDown() override {
        Clean();
        PopUpManager::rewardedAds = nullptr;
    }
    static const PetCatalogue& Shipped() { return PetCatalogue::Shipped(); }
};

// A catalogue of one species with the given companions (asset, category) and weights.
inline PetCatalogue SmallCatalogue(std::vector<std::pair<std::string, PetCategory>> pets,
                                   std::vector<ProbByPetCategory> weights) {
    PetCatalogue c;
    PetCategorySO cat;
    cat.petSpecie = PetSpecie::Cat;
    for (auto& [asset, category] : pets) {
        PetSO p;
        p.assetName = asset;
        p.petName = asset;
        p.petCategory = category;
        p.petSkin = "Plain";
        p.petPreview = asset;
        cat.pets.push_back(p);
    }
    cat.list = cat.pets;
    c.petCategories.push_back(cat);
    c.probabilities = std::move(weights);
    c.crates.push_back({PetSpecie::Cat, 100, engine::Color::Hex(0xFF9F43), "CAJA"});
    return c;
}

}  // namespace comptest
