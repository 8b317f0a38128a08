#pragma once
// Hearts: white while alive, black when lost; none left ends the game.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}

namespace pofo {

class LifeBar : public engine::Component {
public:
    static inline LifeBar* instance = nullptr;
    std::vector<engine::ui::Image*> hearts;
    int maxLife = 4;
    int currentLife = 4;

    void ResetLife() { SetLife(maxLife); }
    void SetLife(int life);
    void LoseLife();
    void GiveLife(int amount);
    void KillPlayer() { SetLife(0); }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
