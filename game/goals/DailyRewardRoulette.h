#pragma once
// The daily prize wheel of the house. It opens by itself once per run, on a day on which it
// has not opened by itself or no piece has been won; spinning is free, claiming costs a
// ticket (x2 also an ad), a paid retry unlocks the wheel again, and a claimed wheel stays
// locked until the next day. "winnerPiece" keeps today's state: "claimed,icon,date-time".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/routine/Routine.h"
#include "game/goals/InventoryPrize.h"
#include "game/goals/WheelPiece.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class PickerWheel;

struct WinnerState {
    bool claimed = false;
    std::optional<WheelPiece> piece;
};

class DailyRewardRoulette : public engine::Component {
public:
    static inline DailyRewardRoulette* instance = nullptr;
    static inline bool hasShownRouletteOnThisSession = false;

    PickerWheel* pickerWheel = nullptr;
    std::vector<WheelPiece> wheelPieces;       // the catalogue, at least 8
    std::vector<InventoryPrize> prizePotions;  // numbered from 1
    std::string shopName = "Laboratory";       // where potion prizes go
    engine::ui::Image* prizeReveal = nullptr;  // its parent is the reveal box
    engine::ui::Text* prizeRevealText = nullptr;
    engine::GameObject* spinButton = nullptr;
    engine::GameObject* noThanksButton = nullptr;
    std::vector<engine::GameObject*> claimPrizeButtons;  // plain and x2
    engine::GameObject* panel = nullptr;
    engine::GameObject* lockRoulette = nullptr;
    engine::GameObject* definitiveLockedRoulette = nullptr;

    // Today's pair against `catalogue`: (false, none) for another day, "none", no match or
    // unreadable text.
    static WinnerState ReadWinner(const std::vector<WheelPiece>& catalogue);
    static void WriteWinner(bool claimed, const WheelPiece* piece);
    static bool hasShownForTheDay();
    static void SetHasShownForTheDay(bool on);
    static bool hasGivenTicketForTheDay();
    static void SetHasGivenTicketForTheDay(bool on);
    WinnerState winnerPiece() const { return ReadWinner(wheelPieces); }

    // Catalogue pieces 0, 3 and 4, then five more distinct ones drawn at random.
    std::vector<WheelPiece> GetRandomPieces() const;
    // "ready", "won" or "claimed".
    std::string StateName() const;
    // The prize in words ("50 MONEDAS", "20 XP", the potion's name).
    std::string PrizeText(const WheelPiece& piece) const;

    void NotClaimedAndNotLockedState();
    void NotClaimedLockedState();
    void ClaimedAndLockedState();
    void OnSpinEnd(const WheelPiece& piece);
    void ClaimPrize();
    void ClaimDoublePrize();
    void Retry();
    void SpendTicketToRetry();
    void ShowNotEnoughTicketsPopup();
    // The scene button: the screen in whatever state today's pair gives.
    void OpenPanel();
    void ClosePanel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The prize of `piece`, coins and experience times `factor`.
    void GivePrize(const WheelPiece& piece, int factor);
    void ApplyState();
    engine::Routine TicketAtEndOfNextFrame();
};

}  // namespace pofo
