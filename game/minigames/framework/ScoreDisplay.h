#pragma once
// The in-game score label, "PUNTAJE:\n" + score, rewritten on every change.
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class ScoreDisplay : public engine::Component {
public:
    engine::ui::Text* scoreText = nullptr;
    void Start() override;

private:
    void Show();
};

}  // namespace pofo
