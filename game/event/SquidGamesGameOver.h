#pragma once
// The game-over screen after a lost challenge. The wipe already happened when the loss was
// decided (so closing the app during the death sequence cannot dodge it); this screen only
// fades in and takes the player home, where a new game starts.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class SquidGamesGameOver : public engine::Component {
public:
    static constexpr float kFadeSeconds = 4.f;
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    // Erases the saved state (all but the kept device and settings keys) in one durable step.
    static void EliminateAllInfo();
    void Show();
    void GoHome();

private:
    engine::Routine FadeIn();
};

}  // namespace pofo
