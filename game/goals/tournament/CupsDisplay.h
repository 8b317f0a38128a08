#pragma once
// Shows the cups won: each label reads ": " and that cup's count, refreshed when shown.
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class CupsDisplay : public engine::Component {
public:
    engine::ui::Text* bronzeCupText = nullptr;
    engine::ui::Text* silverCupText = nullptr;
    engine::ui::Text* goldCupText = nullptr;

    static int bronzeCups();
    static int silverCups();
    static int goldCups();
    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace pofo
