#pragma once
// The panel between challenges: the piggy bank slides in, the prize pot counts up to its new
// sum and fills the bank, then the next challenge is named over a drum roll and the screen
// fades through black into it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class SoundSource;
class TweenAnimation;

class SquidGameInterPanel : public engine::Component {
public:
    using Action = std::function<void()>;

    // Scene data.
    int totalCoinsAmnt = 50000;
    engine::GameObject* panel = nullptr;  // shown while it runs
    engine::GameObject* piggy = nullptr;  // the bank group
    engine::ui::Image* piggyFill = nullptr;
    engine::ui::Text* currntAmnt = nullptr;
    engine::ui::Text* nextMinigame = nullptr;
    TweenAnimation* textAnim = nullptr;
    SoundSource* countSource = nullptr;
    SoundSource* drumsSource = nullptr;
    float countSeconds = 1.6f;  // the counting sound's length
    float drumSeconds = 5.f;    // the drum roll's length

    int currentCoins() const { return currentCoins_; }
    void SetCurrentCoins(int coins);
    bool running() const { return running_; }

    void EnablePanel(int coinsToAdd, const std::string& text, Action done);
    engine::Routine CountScore(int target, float secs);

private:
    engine::Routine Run(int target, Action done);
    int currentCoins_ = 0;
    bool running_ = false;
};

}  // namespace pofo
