#pragma once
// The roulette's scene data from content/goals/roulette.json: the wheel's piece catalogue,
// the prize potions and the shop they go to. A catalogue that could not fill a wheel of
// eight distinct pieces, or a piece whose icon names no prize, is refused.
#include <filesystem>
#include <string>
#include <vector>

#include "game/goals/InventoryPrize.h"
#include "game/goals/WheelPiece.h"

namespace pofo {

struct RouletteCatalogue {
    static constexpr int kWheelSize = 8;

    std::vector<WheelPiece> wheelPieces;
    std::vector<InventoryPrize> prizePotions;  // numbered from 1
    std::string shopName = "Laboratory";

    // Errors name the file and the entry; a refused file gives an empty catalogue.
    static RouletteCatalogue Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    // content/goals/roulette.json, loaded once and logged.
    static const RouletteCatalogue& Current();
    bool usable() const { return int(wheelPieces.size()) >= kWheelSize; }
};

}  // namespace pofo
