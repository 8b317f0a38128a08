/*
 * Runs a prize wheel whose state is one saved text (claimed flag, icon name, date-time), read
 * again before decisions instead of being held in memory. Start chooses the pieces, may open the
 * panel, and lets ApplyState select one of three screen states. A finished spin saves its piece
 * and locks the wheel; claiming or retrying then costs a ticket. Each state method rewrites the
 * saved text as well as switching the scene objects, so merely entering a state changes the
 * record.
 */
#include "game/goals/DailyRewardRoulette.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/core/PofoLevel.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/PickerWheel.h"
#include "game/goals/SeededRandom.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

using engine::DateTime;
using engine::WallClock;

// The last two keys hold date-times rather than booleans: a flag is on while its date is today, so
// it lapses at midnight without a reset.
constexpr const char* kWinnerKey = "winnerPiece";
constexpr const char* kShownKey = "lastTimeRouletteShown";
constexpr const char* kTicketKey = "lastTimeTicketGiven";

// Text that does not parse counts as not today, which leaves the flag off.
bool IsToday(const std::string& text) {
    auto t = DateTime::Parse(text);
    return t && t->Date() == WallClock::Today();
}

std::string YesterdayNow() { return Extensions::Yesterday(WallClock::Now()).ToString(); }

// Off is stored as yesterday's date, which IsToday rejects, so the key exists in both cases.
void SetFlag(const char* key, bool on) {
    engine::Prefs::SetString(key, (on ? WallClock::Now() : Extensions::Yesterday(WallClock::Now())).ToString());
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The pet has been named once its name key exists.
bool IsNameSetup() { return engine::Prefs::HasKey("playerName"); }

}  // namespace

// Anything but exactly three comma-separated fields, a date other than today or the icon "none"
// gives the empty state, so yesterday's win disappears without being erased.
WinnerState DailyRewardRoulette::ReadWinner(const std::vector<WheelPiece>& catalogue) {
    const std::string value = engine::Prefs::GetString(kWinnerKey, "false,none," + YesterdayNow());
    const size_t a = value.find(',');
    const size_t b = a == std::string::npos ? a : value.find(',', a + 1);
    if (b == std::string::npos || value.find(',', b + 1) != std::string::npos) return {};
    const std::string claimed = value.substr(0, a), icon = value.substr(a + 1, b - a - 1);
    if (!IsToday(value.substr(b + 1)) || icon == "none") return {};
    WinnerState state;
    state.claimed = claimed == "true";
    for (const auto& piece : catalogue)
        if (piece.iconName == icon) {
            state.piece = piece;
            break;
        }
    return state;
}

// Each write stamps the current time, so whatever is saved here belongs to today. A null piece is
// stored as "none", which ReadWinner treats as no win.
void DailyRewardRoulette::WriteWinner(bool claimed, const WheelPiece* piece) {
    engine::Prefs::SetString(kWinnerKey, std::string(claimed ? "true" : "false") + "," +
                                             (piece ? piece->iconName : "none") + "," + WallClock::Now().ToString());
}

bool DailyRewardRoulette::hasShownForTheDay() { return IsToday(engine::Prefs::GetString(kShownKey, YesterdayNow())); }
void DailyRewardRoulette::SetHasShownForTheDay(bool on) { SetFlag(kShownKey, on); }
bool DailyRewardRoulette::hasGivenTicketForTheDay() { return IsToday(engine::Prefs::GetString(kTicketKey, YesterdayNow())); }
void DailyRewardRoulette::SetHasGivenTicketForTheDay(bool on) { SetFlag(kTicketKey, on); }

std::vector<WheelPiece> DailyRewardRoulette::GetRandomPieces() const {
    std::vector<WheelPiece> set;
    // A catalogue of fewer than eight is refused at load; this guard keeps a hand-built one
    // from looping forever.
    if (wheelPieces.size() < 8) return wheelPieces;
    // The loop below compares whole pieces and redraws repeats, so the catalogue needs eight
    // distinct entries, not merely eight.
    for (size_t i : {size_t(0), size_t(3), size_t(4)}) set.push_back(wheelPieces[i]);
    // A generator of its own, seeded by the clock, so that building the house does not shift
    // the draws the games make from the shared random source.
    SeededRandom random(int32_t(uint32_t(uint64_t(WallClock::Now().millis()))));
    while (set.size() < 8) {
        const WheelPiece& p = wheelPieces[size_t(random.Next(0, int(wheelPieces.size())))];
        if (std::find(set.begin(), set.end(), p) == set.end()) set.push_back(p);
    }
    return set;
}

// The piece is tested before the claimed flag, so a new day reads "ready" whatever yesterday's
// flag said.
std::string DailyRewardRoulette::StateName() const {
    const WinnerState s = winnerPiece();
    if (!s.piece) return "ready";
    return s.claimed ? "claimed" : "won";
}

std::string DailyRewardRoulette::PrizeText(const WheelPiece& piece) const {
    auto prize = piece.prize();
    if (!prize) return "";
    switch (prize->kind) {
        case WheelPrize::Kind::Coins: return std::to_string(prize->number) + " MONEDAS";
        case WheelPrize::Kind::Experience: return std::to_string(prize->number) + " XP";
        case WheelPrize::Kind::Potion:
            // Potions are numbered from 1, so prize 1 reads element 0. A number past the list
            // falls back to the bare word.
            if (prize->number <= int(prizePotions.size())) return "POCION " + prizePotions[size_t(prize->number - 1)].itemName;
            return "POCION";
    }
    return "";
}

// Saving "none" is what frees the wheel, for the day's first spin and for a paid retry alike. A
// piece won earlier today is given up here.
void DailyRewardRoulette::NotClaimedAndNotLockedState() {
    WriteWinner(false, nullptr);
    Show(noThanksButton, true);
    if (prizeReveal) Show(prizeReveal->gameObject().parentObject(), false);
    for (auto* b : claimPrizeButtons) Show(b, false);
    Show(lockRoulette, false);
    Show(definitiveLockedRoulette, false);
    Show(spinButton, true);
    if (pickerWheel) {
        pickerWheel->ResetRotation();
        // Assigned anew each time, so entering this state repeatedly still leaves a single
        // handler.
        pickerWheel->onSpinEnd = [this](const WheelPiece& piece) { OnSpinEnd(piece); };
    }
}

// The win must be saved first: NotClaimedLockedState reads it back, and without it would reset the
// wheel to ready.
void DailyRewardRoulette::OnSpinEnd(const WheelPiece& piece) {
    WriteWinner(false, &piece);
    NotClaimedLockedState();
    if (prizeReveal) {
        if (engine::GameObject* box = prizeReveal->gameObject().parentObject()) {
            // The box starts at zero size, after the state change has made it visible, and springs
            // to full size with a slight overshoot.
            box->transform().SetLocalScale({0, 0, 1});
            engine::Tweens::Scale(box->transform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
        }
    }
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("Confetti");
}

void DailyRewardRoulette::NotClaimedLockedState() {
    const WinnerState s = winnerPiece();
    // Without a win for today there is nothing to reveal, so the wheel becomes spinnable instead.
    if (!s.piece) return NotClaimedAndNotLockedState();
    WriteWinner(false, &*s.piece);
    if (prizeReveal) {
        prizeReveal->SetDrawing(art::PrizeIcon(s.piece->iconName));
        Show(prizeReveal->gameObject().parentObject(), true);
    }
    if (prizeRevealText) prizeRevealText->SetText(PrizeText(*s.piece));
    Show(spinButton, false);
    for (auto* b : claimPrizeButtons) Show(b, true);
    Show(noThanksButton, true);
    Show(lockRoulette, true);
}

void DailyRewardRoulette::ClaimedAndLockedState() {
    // Read before the write below, so that the same piece is kept beside the claimed flag.
    const WinnerState s = winnerPiece();
    WriteWinner(true, s.piece ? &*s.piece : nullptr);
    Show(definitiveLockedRoulette, true);
    Show(lockRoulette, false);
    if (prizeReveal) Show(prizeReveal->gameObject().parentObject(), false);
    for (auto* b : claimPrizeButtons) Show(b, false);
    Show(spinButton, false);
}

// The factor multiplies coins and experience only: 50 coins with factor 2 add 100, while a potion
// is added once whatever the factor.
void DailyRewardRoulette::GivePrize(const WheelPiece& piece, int factor) {
    auto prize = piece.prize();
    if (!prize) return;
    switch (prize->kind) {
        case WheelPrize::Kind::Coins: EconomySystem::AddMoney(prize->number * factor); break;
        case WheelPrize::Kind::Experience: PofoLevel::AddExp(prize->number * factor); break;
        case WheelPrize::Kind::Potion:
            if (prize->number > int(prizePotions.size())) {
                engine::Log::Error("Roulette: no prize potion " + std::to_string(prize->number));
                return;
            }
            InventoryPrize::AddToSavedInventory(shopName, prizePotions[size_t(prize->number - 1)], 1);
            PopUpManager::ShowSimplePopUp("POCION RECIBIDA", "Se ha añadido la pocion a tu inventario", "OK", "Move",
                                          false);
            break;
    }
}

void DailyRewardRoulette::ClaimPrize() {
    // Only a won, unclaimed piece can be claimed; anything else spends nothing.
    const WinnerState s = winnerPiece();
    if (!s.piece || s.claimed) return;
    // The ticket is asked for only after the state check, and a refusal leaves the prize waiting.
    if (!EconomySystem::UseTicket()) return ShowNotEnoughTicketsPopup();
    GivePrize(*s.piece, 1);
    ClaimedAndLockedState();
    ClosePanel();
}

void DailyRewardRoulette::ClaimDoublePrize() {
    const WinnerState s = winnerPiece();
    if (!s.piece || s.claimed) return;
    if (!EconomySystem::UseTicket()) return ShowNotEnoughTicketsPopup();
    // The callback can run after this method has returned, so it takes its own copy of the piece
    // and a Ref that reads null once the roulette is gone.
    const WheelPiece piece = *s.piece;
    engine::Ref<DailyRewardRoulette> self(this);
    PopUpManager::ShowRewardedAd(
        [self, piece] {
            DailyRewardRoulette* r = self.get();
            // The reward arrives later; the state is checked again so it pays once.
            if (!r) return;
            const WinnerState now = r->winnerPiece();
            // Refuses if the day has changed, the prize was claimed meanwhile, or a retry has put
            // a different icon in its place.
            if (!now.piece || now.claimed || now.piece->iconName != piece.iconName) return;
            r->GivePrize(piece, 2);
            r->ClaimedAndLockedState();
            r->ClosePanel();
        },
        nullptr);
}

// This only asks; the ticket is spent when the button's action runs SpendTicketToRetry.
void DailyRewardRoulette::Retry() {
    PopUpParameters p;
    p.title = "REINTENTAR";
    p.message = "Quieres reintentar girar la ruleta por 1 ticket?";
    p.buttonText = "REINTENTAR";
    p.sfxName = "Move";
    p.buttonAction = [this] { SpendTicketToRetry(); };
    p.closeOnOk = true;
    if (PopUpManager* manager = PopUpManager::instance()) manager->ShowPopUp(p);
}

void DailyRewardRoulette::SpendTicketToRetry() {
    // Checked again because the state may have changed while the pop-up was open.
    const WinnerState s = winnerPiece();
    if (!s.piece || s.claimed) return;
    if (!EconomySystem::UseTicket()) return ShowNotEnoughTicketsPopup();
    NotClaimedAndNotLockedState();
}

void DailyRewardRoulette::ShowNotEnoughTicketsPopup() { PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Tickets); }

void DailyRewardRoulette::ApplyState() {
    const WinnerState s = winnerPiece();
    if (s.claimed && s.piece) ClaimedAndLockedState();
    else if (s.piece) NotClaimedLockedState();
    else NotClaimedAndNotLockedState();
}

// The state is applied before the panel is shown, so a wheel left open over midnight is reset on
// the next opening. ClosePanel only hides, so an unclaimed win stays for the day.
void DailyRewardRoulette::OpenPanel() {
    ApplyState();
    Show(panel, true);
}

void DailyRewardRoulette::ClosePanel() { Show(panel, false); }

// Started in frame 10, this adds the ticket at the end of frame 11.
engine::Routine DailyRewardRoulette::TicketAtEndOfNextFrame() {
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::EndOfFrame();
    EconomySystem::AddTickets(1);
}

void DailyRewardRoulette::Awake() { instance = this; }

void DailyRewardRoulette::OnDestroy() {
    // Clears the pointer only if it is still ours, so a replacement that woke earlier keeps its
    // place.
    if (instance == this) instance = nullptr;
}

void DailyRewardRoulette::Start() {
    if (pickerWheel) pickerWheel->SetPieces(GetRandomPieces());
    if (!IsNameSetup() || hasShownRouletteOnThisSession) {
        // Marks the gift as given without adding a ticket, so no later run today hands one out.
        SetHasGivenTicketForTheDay(true);
    } else if (!winnerPiece().piece || !hasShownForTheDay()) {
        hasShownRouletteOnThisSession = true;
        SetHasShownForTheDay(true);
        Show(panel, true);
        // The free ticket goes only to a player who has none and has not had today's.
        if (!hasGivenTicketForTheDay() && EconomySystem::GetCurrentTickets() <= 0)
            engine::StartRoutine(this, TicketAtEndOfNextFrame());
        // Set even when no ticket was added, so spending the last one later today does not earn a
        // gift.
        SetHasGivenTicketForTheDay(true);
    }
    // Runs on every path, so the hidden panel also matches today's saved state.
    ApplyState();
    hasShownRouletteOnThisSession = true;
}

}  // namespace pofo
