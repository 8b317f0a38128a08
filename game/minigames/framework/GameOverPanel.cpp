/*
 * Runs the end of a game as a small state machine. Activating the panel enters Revive and starts
 * the countdown; Revived hides the panel and returns to None, while SkipTimer, called by the
 * countdown or from outside, moves to Results for good. SkipTimer settles happiness, job, quest
 * and achievement progress at once, then Present plays the score, record and coin steps in turn.
 * The score is read from GameplayStats throughout, and ad callbacks recheck the state because it
 * can change while an ad is up.
 */
#include "game/minigames/framework/GameOverPanel.h"

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/JobManager.h"
#include "game/goals/QuestTracker.h"
#include "game/minigames/framework/CountScore.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/MinigameSongs.h"
#include "game/core/SceneManagerUtils.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/SoundSource.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {

namespace {
constexpr engine::Color kRecordGold = engine::Color::Rgb(249, 213, 68);
}

bool GameOverPanel::isGameOver() { return instance && instance->gameObject().activeInHierarchy(); }

std::string GameOverPanel::phase() const {
    switch (phase_) {
        case Phase::Revive: return "revive";
        case Phase::Results: return "results";
        case Phase::None: break;
    }
    return "none";
}

// Part of a coin rounds up: 47 points at a ratio of 10 pay 5 coins. Writing the test as !(ratio >
// 0) also refuses NaN, and the comparison in double keeps a tiny ratio from overflowing the int.
int GameOverPanel::CoinsFor(int score, float ratio) {
    if (score <= 0 || !(ratio > 0)) return 0;
    double coins = std::ceil(double(score) / double(ratio));
    return coins >= double(INT_MAX) ? INT_MAX : int(coins);
}

int GameOverPanel::Score() const { return GameplayStats::instance ? GameplayStats::instance->score : 0; }

void GameOverPanel::Awake() { instance = this; }

void GameOverPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Activation is what opens the revive window. Since just Results blocks it, a game that was
// revived and lost again gets a new window.
void GameOverPanel::OnEnable() {
    // The results are final: the game is over until the scene reloads.
    if (phase_ == Phase::Results) return;
    phase_ = Phase::Revive;
    if (moreTimePanel) moreTimePanel->SetActive(true);
    if (overPanel) overPanel->SetActive(false);
    if (confetti) confetti->SetActive(false);
    MinigameShake::Explosion();
    onGameOver.Invoke();
    if (MinigameSongs::instance) MinigameSongs::instance->MenuEffects(1.f);
    DificultyIncreasing::StopIncreasing();
    if (anim) anim->Play("GameOverMenu");
    if (initialGameOverSound) initialGameOverSound->Play();
    // The id is kept so that Revived and SkipTimer can stop the ticking.
    countdown_ = engine::StartRoutine(this, Countdown());
}

engine::Routine GameOverPanel::Countdown() {
    for (int left = kReviveSeconds; left >= 1; --left) {
        if (moreTimeTimer) moreTimeTimer->SetText(std::to_string(left));
        co_await engine::Wait::Seconds(1.f);
    }
    SkipTimer();
}

void GameOverPanel::Revive() {
    if (phase_ != Phase::Revive) return;
    // The scene may be gone when the ad ends, so the callback holds a Ref and checks it instead of
    // capturing this.
    auto self = engine::Ref<GameOverPanel>(this);
    PopUpManager::ShowRewardedAd(nullptr, [self] {
        if (GameOverPanel* panel = self.get()) panel->Revived();
    });
}

void GameOverPanel::Revived() {
    // The window may have closed while the ad played.
    if (phase_ != Phase::Revive) return;
    onRevive.Invoke();
    MinigameShake::Explosion();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("Revived");
    // Without this the countdown could still run into SkipTimer. The phase returns to None so that
    // the next loss can open the panel again.
    engine::StopRoutine(countdown_);
    phase_ = Phase::None;
    gameObject().SetActive(false);
    if (MinigameSongs::instance) MinigameSongs::instance->GameEffects(1.f);
}

void GameOverPanel::SkipTimer() {
    if (phase_ != Phase::Revive) return;
    // Set before the listeners and payouts below, so a second call, or a revive that arrives late,
    // finds the window closed and does nothing.
    phase_ = Phase::Results;
    onTimeOver.Invoke();
    if (initialGameOverSound) initialGameOverSound->Stop();
    const int score = Score();
    PlayerStatusBars::StaticSetHappiness(PlayerStatusBars::StaticGetHappiness() + float(score) / 15.f);
    engine::StopRoutine(countdown_);
    if (moreTimePanel) moreTimePanel->SetActive(false);
    if (overPanel) overPanel->SetActive(true);
    // The stats object is switched off, not destroyed: its instance pointer stays set, so the
    // later steps can still read the score.
    if (GameplayStats::instance) GameplayStats::instance->gameObject().SetActive(false);
    // The in-game bar (score label, pause) goes with it.
    if (MinigameMenu::instance && MinigameMenu::instance->gameplayPanel)
        MinigameMenu::instance->gameplayPanel->SetActive(false);

    if (overPanel) {
        if (auto* rt = engine::ui::RectTransform::Of(*overPanel)) {
            // Starts the results at y = 1920 before the tween's first update; the tween then
            // changes y and keeps the current x.
            rt->SetAnchoredPosition({0, 1920});
            const float target = portrait ? 0.f : 80.f;
            engine::Tweens::Float(overPanel, 1920.f, target, 0.5f, [rt](float y) {
                rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
            }).SetEase(engine::Ease::OutBack);
        }
    }
    if (anim) anim->Play("GameStatsShowing");

    // A job game adds one play or the whole score, depending on the objective. The score already
    // includes the triple points that AddScore gives in a job game.
    if (MinigameMenu::openParams.Item1) {
        if (auto tracker = JobManager::currentJobTracker()) {
            if (tracker->dailyJob.objective == JobObjective::PlayMinigame) tracker->count += 1;
            else if (tracker->dailyJob.objective == JobObjective::GetMinigamePoints) tracker->count += score;
            JobManager::SetCurrentJobTracker(*tracker);
        }
    }
    if (canvasGroup) canvasGroup->alpha = 1.f;
    const int scene = SceneManagerUtils::GetCurrentSceneIndex();
    // The scene's build index doubles as the minigame's id for quests and achievements.
    QuestTracker::AddProgressToQuest(QuestType::GetMinigameRecord, score, scene);
    AchievementTracker::SetProgressToMinigameAchievement(scene, score);
    engine::StartRoutine(this, Present());
}

// Counted from the start of the results, the score begins at 0.5 s, the record is checked at about
// 1.43 s, after the score's nominal count time, and the coins follow at about 1.73 s.
engine::Routine GameOverPanel::Present() {
    co_await engine::Wait::Seconds(0.5f);
    CountThisGameScore();
    co_await engine::Wait::Seconds(kScoreCountSeconds + 0.2f);
    CheckHighscore();
    co_await engine::Wait::Seconds(0.3f);
    CountMoney();
}

// This step and the two after it are public, so each has its own flag: a call from elsewhere and
// the one from Present together still run it once.
void GameOverPanel::CountThisGameScore() {
    if (scoreCounted_) return;
    scoreCounted_ = true;
    engine::StartRoutine(this, CountScore(scoreText, scoreCounting, Score(), kScoreCountSeconds, "PUNTAJE:\n"));
}

void GameOverPanel::CheckHighscore() {
    if (recordChecked_) return;
    recordChecked_ = true;
    const std::string key = MinigameMenu::GetHighscorePref();
    const int score = Score();
    // The comparison is strict: equalling the record is not beating it, and a first game with 0
    // points sets none.
    const bool beaten = engine::Prefs::GetInt(key, 0) < score;
    if (beaten) {
        engine::Prefs::SetInt(key, score);
        if (confettiSound) confettiSound->SetPitch(engine::Random::Range(0.98f, 1.05f));
        engine::GameObject* shower = confetti;
        SoundSource* sound = confettiSound;
        engine::Tweens::DelayedCall(&gameObject(), 0.f, [shower, sound] {
            if (sound) sound->Play();
            if (shower) shower->SetActive(true);
        });
    }
    if (highscoreText) {
        highscoreText->color = beaten ? kRecordGold : engine::colors::White;
        // Read again after the write above, so a new record shows its new value.
        highscoreText->SetText("RECORD:\n" + std::to_string(engine::Prefs::GetInt(key, 0)));
    }
}

void GameOverPanel::CountMoney() {
    if (moneyCounted_) return;
    moneyCounted_ = true;
    const int coins = CoinsFor(Score(), scoreMoneyRatio);
    // Coins are paid before the label starts counting, so leaving during the count-up loses none.
    if (coins > 0) EconomySystem::AddMoney(coins);
    coinsPaid_ = coins;
    engine::StartRoutine(this, CountScore(moneyText, moneyCounting, coins, kMoneyCountSeconds, "+"));
}

void GameOverPanel::DuplicateMoney() {
    if (phase_ != Phase::Results || doubled_) return;
    auto self = engine::Ref<GameOverPanel>(this);
    PopUpManager::ShowRewardedAd(
        [self] {
            GameOverPanel* panel = self.get();
            // Checked again because doubled_ is set in this callback, not when the ad is
            // requested.
            if (!panel || panel->doubled_) return;
            panel->doubled_ = true;
            // Worked out from the score, not from coinsPaid_, so it does not depend on CountMoney
            // having run. For 5 coins, 5 more are paid and the label counts from 0 to 10.
            const int coins = CoinsFor(panel->Score(), panel->scoreMoneyRatio);
            if (coins > 0) EconomySystem::AddMoney(coins);
            // Subtracting from INT_MAX tests for overflow without causing it; the doubled figure
            // below is capped in the same way.
            panel->coinsPaid_ = coins > INT_MAX - panel->coinsPaid_ ? INT_MAX : panel->coinsPaid_ + coins;
            const int shown = coins > INT_MAX / 2 ? INT_MAX : 2 * coins;
            engine::StartRoutine(panel, CountScore(panel->moneyText, panel->moneyCounting, shown, kMoneyCountSeconds, "+"));
            if (panel->doubleMoneyButton) panel->doubleMoneyButton->SetActive(false);
        },
        nullptr);
}

void GameOverPanel::OnRestartButtonClicked() { MinigameMenu::ResetMinigame(); }

void GameOverPanel::Exit() { MinigameMenu::ReturnToMenu(); }

void GameOverPanel::IncreaseHappiness(float amount) {
    PlayerStatusBars::StaticSetHappiness(PlayerStatusBars::StaticGetHappiness() + amount);
}

}  // namespace pofo
