/*
 * Picks a block's kind by chance, scores it and shows it on the block.
 */
#include "game/minigames/games/miner/MinableCube.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/minigames/games/miner/MinerArt.h"

namespace pofo {

MinableCubeType MinableCube::DrawType(const std::function<float()>& random) {
    float r[5];
    // Drawing all five up front uses the same number of random values per block, whatever the
    // result.
    for (float& v : r) v = random();
    if (r[0] < 0.2f) return MinableCubeType::Coal;
    // Reached when coal fails, so iron's real share is 0.8 * 0.15 = 12 percent.
    if (r[1] < 0.15f) return MinableCubeType::Iron;
    if (r[2] < 0.1f) return MinableCubeType::Gold;
    if (r[3] < 0.02f) return MinableCubeType::Diamond;
    if (r[4] < 0.2f) return MinableCubeType::Tnt;
    return MinableCubeType::Stone;
}

int MinableCube::PointsFor(MinableCubeType type) {
    switch (type) {
        case MinableCubeType::Coal: return 2;
        case MinableCubeType::Iron: return 3;
        case MinableCubeType::Gold: return 5;
        case MinableCubeType::Diamond: return 10;
        default: return 1;
    }
}

void MinableCube::EnableMinableCube(MinableCubeType type) {
    currentType = type;
    // The enum's value is the picture index, so its order must match MinerBlock's table.
    if (look) look->SetDrawing(art::MinerBlock(int(type)));
    gameObject().SetActive(true);
}

}  // namespace pofo
