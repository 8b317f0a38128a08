#pragma once
// The pause menu (this component sits on it): opening it stops the clock, Resume gives back
// the speed the game had.
#include "engine/core/Component.h"

namespace pofo {

class PauseMenu : public engine::Component {
public:
    float ogTimeScale = 1.f;

    void Resume();
    void Restart();
    void Quit();

    void OnEnable() override;
};

}  // namespace pofo
