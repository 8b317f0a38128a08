#pragma once
// A hint that flashes up and fades: fully visible, then after 2 s gone over 3 s.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Graphic;
}

namespace pofo {

class Indicator : public engine::Component {
public:
    std::vector<engine::ui::Graphic*> sprs;
    void ShowIndicator();
};

}  // namespace pofo
