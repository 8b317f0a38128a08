#pragma once
// The end of a minigame: a five-second window to revive for a rewarded ad, then the results
// (score, record, coins, happiness), an offer to pay the coins twice, restart and exit.
// A panel opens once per game: activating it again while its results are up does nothing,
// and the results step, the record and the payout each run once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace pofo {

class SoundSource;
class TweenAnimation;

class GameOverPanel : public engine::Component {
public:
    static inline GameOverPanel* instance = nullptr;
    static constexpr int kReviveSeconds = 5;
    static constexpr float kScoreCountSeconds = 0.73333335f;
    static constexpr float kMoneyCountSeconds = 0.8f;

    float scoreMoneyRatio = 1.f;  // per scene; a ratio that is not positive is refused at load
    engine::GameObject* moreTimePanel = nullptr;
    engine::GameObject* overPanel = nullptr;
    engine::GameObject* doubleMoneyButton = nullptr;
    engine::ui::Text* moreTimeTimer = nullptr;
    engine::ui::Text* scoreText = nullptr;
    engine::ui::Text* highscoreText = nullptr;
    engine::ui::Text* moneyText = nullptr;
    SoundSource* scoreCounting = nullptr;
    SoundSource* moneyCounting = nullptr;
    SoundSource* confettiSound = nullptr;
    SoundSource* initialGameOverSound = nullptr;
    engine::GameObject* confetti = nullptr;
    engine::Event<> onGameOver, onTimeOver, onRevive;
    TweenAnimation* anim = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    bool portrait = true;  // where the results slide to (0, or 80 in landscape)

    // True while the panel exists and is active.
    static bool isGameOver();
    // "none", "revive" (the countdown), "results".
    std::string phase() const;
    int coinsPaid() const { return coinsPaid_; }

    virtual void Revive();
    virtual void SkipTimer();
    virtual void CountThisGameScore();
    virtual void CheckHighscore();
    virtual void CountMoney();
    virtual void DuplicateMoney();
    void OnRestartButtonClicked();
    void Exit();
    static void IncreaseHappiness(float amount);
    // ceil(score / ratio), saturating.
    static int CoinsFor(int score, float ratio);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    engine::Routine Present();
    void Revived();
    int Score() const;

    enum class Phase { None, Revive, Results };
    Phase phase_ = Phase::None;
    engine::RoutineId countdown_;
    bool scoreCounted_ = false, recordChecked_ = false, moneyCounted_ = false, doubled_ = false;
    int coinsPaid_ = 0;
};

}  // namespace pofo
