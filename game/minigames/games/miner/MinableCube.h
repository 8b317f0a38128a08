#pragma once
// A block of Pofo Miner's column and its kinds: stone, the ores and the explosive.
#include <functional>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace pofo {

enum class MinableCubeType { Stone = 0, Coal = 1, Iron = 2, Gold = 3, Diamond = 4, Tnt = 5 };

class MinableCube : public engine::Component {
public:
    engine::ui::Image* look = nullptr;
    MinableCubeType currentType = MinableCubeType::Stone;

    // Five draws first, then the first that passes: coal 0.2, iron 0.15, gold 0.1, diamond
    // 0.02, explosive 0.2; stone otherwise.
    static MinableCubeType DrawType(const std::function<float()>& random);
    // Points for digging a block of that type (a defused explosive gives 1).
    static int PointsFor(MinableCubeType type);

    void EnableMinableCube(MinableCubeType type);
    void EnableMinableCube(const std::function<float()>& random) { EnableMinableCube(DrawType(random)); }
};

}  // namespace pofo
