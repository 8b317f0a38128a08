#pragma once
// The house's add-coins button (bound to a button in scene data).
#include "engine/core/Component.h"

namespace pofo {

class AddCoinButton : public engine::Component {
public:
    static constexpr int kCoins = 1000;
    void AddCoins();
};

}  // namespace pofo
