/*
 * LoseLife and GiveLife both go through SetLife, which clamps the count, recolours the hearts and
 * ends the game at zero; Awake fills the count without touching the colours.
 */
#include "game/minigames/framework/blocks/LifeBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

void LifeBar::Awake() {
    instance = this;
    currentLife = maxLife;
}

void LifeBar::SetLife(int life) {
    currentLife = std::clamp(life, 0, maxLife);
    for (std::size_t i = 0; i < hearts.size(); ++i)
        if (hearts[i]) hearts[i]->color = int(i) < currentLife ? engine::colors::White : engine::Color{0, 0, 0, 1};
    if (life <= 0) MinigameMenu::GameOver();
}

void LifeBar::LoseLife() {
    if (currentLife > 0) SetLife(currentLife - 1);
}

// A negative amount counts as 0, and with maxLife 4, 3 lives plus 5 stop at 4.
void LifeBar::GiveLife(int amount) { SetLife(std::min(maxLife, currentLife + std::max(amount, 0))); }

}  // namespace pofo
