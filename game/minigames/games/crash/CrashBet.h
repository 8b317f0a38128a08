#pragma once
// Betting on a crash round: a 15-second phase to stake a share of the coins with the slider,
// then a stake that pays stake x multiplier when sold before the crash and is lost at it.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui

namespace pofo {

class CrashBet : public engine::Component {
public:
    static inline CrashBet* instance = nullptr;
    static constexpr float kBettingSeconds = 15.f;
    static constexpr float kNextRoundSeconds = 5.f;

    engine::ui::CanvasGroup* betCanvasGroup = nullptr;
    engine::ui::Text* betWaitText = nullptr;
    engine::ui::Text* moneyToWage = nullptr;
    engine::GameObject* didntParticipate = nullptr;
    engine::GameObject* participated = nullptr;
    engine::ui::Text* won = nullptr;   // the box is the label's parent
    engine::ui::Text* lost = nullptr;
    engine::ui::Button* buyButton = nullptr;
    engine::ui::Button* sellButton = nullptr;
    engine::ui::Button* goHomeButton = nullptr;
    engine::ui::Slider* slider = nullptr;
    int wagered = -1;  // -1: no stake in this round

    static int totalMoneyWonAccumulated();
    static void SetTotalMoneyWonAccumulated(int total);

    void OnSliderChange(float value);
    void Buy();
    void Sell();
    void OnCrash();
    bool IsParticipating() const { return wagered > 0; }
    int stake() const { return stake_; }
    // "betting", "running" or "crashed".
    const char* phase() const;
    float bettingLeft() const { return left_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Betting(bool fade);
    engine::Routine NextRound();
    static bool JobGame();
    int stake_ = 0;
    float left_ = 0;
    bool betting_ = false;
};

}  // namespace pofo
