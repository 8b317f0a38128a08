/*
 * Runs the betting side of the round loop. Start opens Betting, a timed routine in which
 * OnSliderChange picks a stake and Buy pays for it; when the time is up it calls MinigameMenu's
 * PlayButton. While CrashGraphic reports a running round, Sell pays out the stake. OnCrash shows a
 * loss if the stake is still held and starts NextRound, which pauses and opens Betting again. The
 * value of wagered ties these steps together: -1 means no open stake.
 */
#include "game/minigames/games/crash/CrashBet.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/goals/JobManager.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/crash/CrashGraphic.h"
#include "game/minigames/games/crash/CrashRules.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {
constexpr engine::Color kJobYellow = engine::Color::Rgb(255, 235, 4);

std::string WaitText(float seconds) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "la proxima ronda\nempieza en %.1fs", double(seconds < 0 ? 0 : seconds));
    return buffer;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ShowBox(engine::ui::Text* label, bool on) {
    if (label && label->gameObject().parentObject()) label->gameObject().parentObject()->SetActive(on);
}

// Adds to the daily job only if its objective matches, and writes the changed tracker back. The
// sum stops at INT_MAX: with 10 left below it, adding 50 gives INT_MAX instead of overflowing. The
// test relies on a count that is not negative.
void AddJobCount(JobObjective objective, int amount) {
    auto tracker = JobManager::currentJobTracker();
    if (!tracker || tracker->dailyJob.objective != objective) return;
    tracker->count = amount > INT_MAX - tracker->count ? INT_MAX : tracker->count + amount;
    JobManager::SetCurrentJobTracker(*tracker);
}
}  // namespace

int CrashBet::totalMoneyWonAccumulated() { return engine::Prefs::GetInt("CrashMoneyWon", 0); }

void CrashBet::SetTotalMoneyWonAccumulated(int total) { engine::Prefs::SetInt("CrashMoneyWon", total); }

bool CrashBet::JobGame() { return MinigameMenu::openParams.Item1; }

void CrashBet::Awake() { instance = this; }

void CrashBet::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CrashBet::Start() { engine::StartRoutine(this, Betting(false)); }

// The betting flag is checked first. "crashed" is also the answer when there is no graph, or when
// betting has closed and the round has not started yet.
const char* CrashBet::phase() const {
    if (betting_) return "betting";
    if (CrashGraphic::Instance && CrashGraphic::Instance->isGameStarted) return "running";
    return "crashed";
}

void CrashBet::Update() {
    // Selling is possible only with a stake in a running round.
    if (sellButton) {
        const bool canSell = wagered > 0 && CrashGraphic::Instance && CrashGraphic::Instance->isGameStarted;
        sellButton->gameObject().SetActive(canSell);
    }
}

// Resets the stake and the controls, counts down, then closes betting and fades the panel out.
// With fade set the panel also fades in, as it does after an earlier round; the first one appears
// at once.
engine::Routine CrashBet::Betting(bool fade) {
    betting_ = true;
    if (MinigameMenu::instance) MinigameMenu::instance->gameObject().SetActive(true);
    if (MinigameMenu::instance) Show(MinigameMenu::instance->gameplayPanel, false);
    if (goHomeButton) goHomeButton->SetInteractable(true);
    wagered = -1;
    stake_ = 0;
    if (slider) slider->SetValueWithoutNotify(0.f);
    if (moneyToWage) moneyToWage->SetText("0");
    if (betCanvasGroup) betCanvasGroup->gameObject().SetActive(true);
    if (betWaitText) betWaitText->SetText(WaitText(kBettingSeconds));
    if (buyButton) buyButton->SetInteractable(true);
    if (slider) slider->SetInteractable(true);
    if (betCanvasGroup) betCanvasGroup->alpha = fade ? 0.f : 1.f;

    left_ = kBettingSeconds;
    while (left_ > 0) {
        co_await engine::Wait::NextFrame();
        left_ -= engine::Time::deltaTime();
        // Fades in over the first second: with 14.5 s left, alpha is 1 - (14.5 - 14) = 0.5, and
        // from 14 s down it stays at 1.
        if (fade && betCanvasGroup) betCanvasGroup->alpha = std::min(1.f, 1.f - (left_ - (kBettingSeconds - 1.f)));
        if (betWaitText) betWaitText->SetText(WaitText(left_));
    }
    if (betCanvasGroup) betCanvasGroup->alpha = 1.f;
    // Cleared before the panel fades, so OnSliderChange and Buy already do nothing during that
    // half second.
    betting_ = false;
    if (MinigameMenu::instance) MinigameMenu::instance->PlayButton();
    Show(didntParticipate, wagered == -1);
    Show(participated, wagered != -1);
    // The last round's result boxes stay up through the betting phase and are hidden only here.
    ShowBox(won, false);
    ShowBox(lost, false);
    if (buyButton) buyButton->SetInteractable(false);
    if (slider) slider->SetInteractable(false);
    for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
        if (betCanvasGroup) betCanvasGroup->alpha = 1.f - t / 0.5f;
        co_await engine::Wait::NextFrame();
    }
    if (betCanvasGroup) betCanvasGroup->gameObject().SetActive(false);
}

void CrashBet::OnSliderChange(float value) {
    if (!betting_ || wagered != -1) return;
    const int coins = EconomySystem::GetCurrentMoney();
    stake_ = CrashRules::StakeFor(coins, value);
    if (moneyToWage) moneyToWage->SetText(std::to_string(stake_));
    // With no coins the button stays usable, so that Buy can answer with the not-enough-money
    // pop-up.
    if (buyButton) buyButton->SetInteractable(stake_ > 0 || coins <= 0);
}

void CrashBet::Buy() {
    if (!betting_ || wagered != -1) return;
    // The stake stands only once it is paid for: a refused purchase leaves no stake behind.
    if (stake_ <= 0 || !EconomySystem::Buy(stake_)) {
        PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
        return;
    }
    if (JobGame()) AddJobCount(JobObjective::PlayMinigame, 1);
    if (buyButton) buyButton->SetInteractable(false);
    if (slider) slider->SetInteractable(false);
    // From here the stake is fixed: Buy and OnSliderChange both return early unless wagered is -1.
    // The home button stays off until the next Betting turns it on again.
    wagered = stake_;
    if (goHomeButton) goHomeButton->SetInteractable(false);
}

// Reads the multiplier once, so the log line and the payout agree. The running total is capped at
// INT_MAX in the same way as the job count.
void CrashBet::Sell() {
    CrashGraphic* graph = CrashGraphic::Instance;
    if (wagered <= 0 || !graph || !graph->isGameStarted) return;
    Show(participated, false);
    ShowBox(won, true);
    const float multiplier = graph->GetCurrentMultiplier();
    const int payout = CrashRules::Payout(multiplier, wagered, JobGame());
    char line[96];
    std::snprintf(line, sizeof line, "Crash: sold %d at %.4fx for %d", wagered, double(multiplier), payout);
    engine::Log::Info(line);
    if (won) {
        won->SetText("+" + std::to_string(payout));
        won->color = JobGame() ? kJobYellow : engine::colors::White;
    }
    EconomySystem::AddMoney(payout);
    const int total = totalMoneyWonAccumulated();
    SetTotalMoneyWonAccumulated(payout > INT_MAX - total ? INT_MAX : total + payout);
    if (JobGame()) AddJobCount(JobObjective::GetMinigamePoints, payout / 2);
    // Closes the stake: a second tap pays nothing, and OnCrash will not show a loss for this
    // round.
    wagered = -1;
}

void CrashBet::OnCrash() {
    if (wagered >= 0) {
        Show(participated, false);
        ShowBox(lost, true);
        if (lost) lost->SetText("-" + std::to_string(wagered));
    }
    // Started with or without a stake, since this is what keeps the rounds going.
    engine::StartRoutine(this, NextRound());
}

engine::Routine CrashBet::NextRound() {
    co_await engine::Wait::Seconds(kNextRoundSeconds);
    co_await Betting(true);
}

}  // namespace pofo
