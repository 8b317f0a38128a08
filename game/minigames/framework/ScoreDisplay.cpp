/*
 * Fills the score label once at the start and again on each score change, through the callback it
 * installs in GameplayStats.
 */
#include "game/minigames/framework/ScoreDisplay.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/GameplayStats.h"

namespace pofo {

void ScoreDisplay::Start() {
    Show();
    if (!GameplayStats::instance) return;
    engine::Ref<ScoreDisplay> self(this);
    // Assigning replaces whatever callback was there before. The Ref lets a call that arrives
    // after the label is gone do nothing.
    GameplayStats::instance->onScoreChange = [self] {
        if (ScoreDisplay* display = self.get()) display->Show();
    };
}

void ScoreDisplay::Show() {
    if (!scoreText) return;
    scoreText->SetText("PUNTAJE:\n" + std::to_string(GameplayStats::instance ? GameplayStats::instance->score : 0));
}

}  // namespace pofo
