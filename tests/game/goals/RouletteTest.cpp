// The daily roulette on its real screen: when it opens by itself and gives the free ticket,
// spinning and the three ways to pay for a prize, and what a spent day refuses.
#include "GoalsFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "game/core/Base64Encoding.h"
#include "game/core/PofoLevel.h"
#include "game/goals/DailyRewardRoulette.h"
#include "game/goals/GoalsScreens.h"
#include "game/goals/PickerWheel.h"

namespace goalstest {
namespace {

// Plays the daily roulette through its built screen, with the wheel's state kept in Prefs and the
// purse in EconomySystem. Open() stands for entering the house: it replaces the earlier screen,
// while the saved winner, the day's marks and the tickets carry over. The once-per-run flag is
// static, so Open() clears it unless told that the run continues. Most payment cases skip the
// spin: Won() saves a chosen piece as the unclaimed winner and opens the panel, after which claims
// and retries act on that record.
struct RouletteFixture : GoalsFixture {
    DailyRewardRoulette* roulette = nullptr;

    void SetUp() override {
        GoalsFixture::SetUp();
        // The flag is static and would carry over from one test to the next in the same process.
        DailyRewardRoulette::hasShownRouletteOnThisSession = false;
        // Without a player name the wheel does not open by itself, so a name is the normal
        // starting point here.
        Prefs::SetString("playerName", "Pofo");
    }
    // The house being built: a new run unless `sameRun`.
    void Open(bool sameRun = false) {
        if (!sameRun) DailyRewardRoulette::hasShownRouletteOnThisSession = false;
        if (roulette) GameObject::Destroy(roulette->gameObject().parentObject());
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        roulette = BuildRouletteScreen(canvas).GetComponent<DailyRewardRoulette>();
        Frame();
        Frame();
    }
    bool open() const { return roulette->panel->activeSelf(); }
    // The reference points into the current roulette's list, so it must not be kept across another
    // Open(). An unknown icon throws, which ends the test with the icon's name.
    const WheelPiece& Piece(const std::string& icon) const {
        for (const auto& p : roulette->wheelPieces)
            if (p.iconName == icon) return p;
        throw std::runtime_error("no piece " + icon);
    }
    // The false is the claimed flag: the piece is won today and still to be paid out.
    void Won(const std::string& icon) {
        DailyRewardRoulette::WriteWinner(false, &Piece(icon));
        roulette->OpenPanel();
    }
};

TEST_F(RouletteFixture, OpensByItselfOncePerRunAndGivesTheDaysTicket) {
    Prefs::DeleteKey("playerName");
    // An empty purse makes the free ticket visible: any gift would show as a count above 0.
    EconomySystem::SetCurrency("Tickets", 0);
    Open();
    EXPECT_FALSE(open());  // not named yet: no wheel, and no free ticket that day
    EXPECT_TRUE(DailyRewardRoulette::hasGivenTicketForTheDay());
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 0);

    Prefs::SetString("playerName", "Pofo");
    // The first day's ticket is already marked as given, so a new day is needed to see the gift.
    clock->Set(clock->Read().AddDays(1));
    Open();
    EXPECT_TRUE(open());
    EXPECT_TRUE(DailyRewardRoulette::hasShownForTheDay());
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 1);
    Open(/*sameRun=*/true);
    EXPECT_FALSE(open());

    clock->Set(clock->Read().AddDays(1));
    EconomySystem::SetCurrency("Tickets", 2);
    Open();
    EXPECT_TRUE(open());
    // The gift fills an empty purse, 0 to 1 the day before, but 2 tickets stay 2. The day is
    // marked as given in both cases.
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 2);
    EXPECT_TRUE(DailyRewardRoulette::hasGivenTicketForTheDay());
}

TEST_F(RouletteFixture, SpinLandsOnAPieceOfTheWheelThenAClaimPaysOnce) {
    // A fixed seed makes the picked pieces and the spin repeatable.
    engine::Random::Seed(3);
    Open();
    // These are the eight pieces on the wheel itself; roulette->wheelPieces is the longer list
    // they are drawn from. The copy is kept to compare with the winner after the spin.
    const auto pieces = roulette->pickerWheel->wheelPieces();
    ASSERT_EQ(pieces.size(), 8u);
    roulette->pickerWheel->Spin();
    Seconds(PickerWheel::kSpinSeconds + 0.2);
    const WinnerState won = roulette->winnerPiece();
    ASSERT_TRUE(won.piece);
    EXPECT_FALSE(won.claimed);
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), *won.piece), pieces.end());
    EXPECT_TRUE(roulette->lockRoulette->activeSelf());
    EXPECT_FALSE(roulette->spinButton->activeSelf());
    // The wheel stopped with the won piece under the pointer.
    const int slot = int(std::find(pieces.begin(), pieces.end(), *won.piece) - pieces.begin());
    // The spin adds whole turns, which fmod removes, leaving the angle that must match the won
    // slot.
    EXPECT_NEAR(std::fmod(roulette->pickerWheel->wheelCircle->localEulerAngles().z, 360.f), roulette->pickerWheel->AngleFor(slot), 0.01f);

    // A restart the same day keeps the won piece and does not open the wheel.
    Open();
    EXPECT_FALSE(open());
    EXPECT_EQ(roulette->StateName(), "won");

    // The random winner is replaced by a known piece, so the payment can be checked exactly: 50
    // money for one of the 3 tickets.
    Won("MONEY50");
    const int money = EconomySystem::GetCurrentMoney();
    EconomySystem::SetCurrency("Tickets", 3);
    roulette->ClaimPrize();
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 50);
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 2);
    // The first field of the record is the claimed flag, now true.
    EXPECT_EQ(Prefs::GetString("winnerPiece").substr(0, 5), "true,");
    EXPECT_FALSE(open());
    // Claimed: a second claim, the x2 claim and a retry spend and pay nothing.
    roulette->ClaimPrize();
    roulette->ClaimDoublePrize();
    roulette->SpendTicketToRetry();
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 2);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 50);
    EXPECT_EQ(adRequests, 0);
    roulette->OpenPanel();
    // A claimed day shows a different lock from the one shown after the spin, when the prize was
    // still open.
    EXPECT_TRUE(roulette->definitiveLockedRoulette->activeSelf());

    // The next day it opens ready.
    clock->Set(clock->Read().AddDays(1));
    Open();
    EXPECT_TRUE(open());
    EXPECT_EQ(roulette->StateName(), "ready");
    EXPECT_TRUE(roulette->spinButton->activeSelf());
}

TEST_F(RouletteFixture, DoubleClaimPaysTwiceOnlyWhenTheAdRewards) {
    Open();
    EconomySystem::SetCurrency("Tickets", 2);
    Won("XP20");
    const int exp = PofoLevel::GetSavedExp();
    // The ticket goes as soon as the ad is requested, 2 to 1, while the prize waits for the reward
    // callback.
    roulette->ClaimDoublePrize();
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 1);  // spent at once
    EXPECT_EQ(roulette->StateName(), "won");            // no reward yet
    ASSERT_TRUE(pendingReward);
    // The callback is copied so that it can be run twice, whatever happens to pendingReward in
    // between.
    auto reward = pendingReward;
    reward();
    // XP20 counted twice gives 40 experience.
    EXPECT_EQ(PofoLevel::GetSavedExp(), exp + 40);
    EXPECT_EQ(roulette->StateName(), "claimed");
    reward();  // a late second reward pays nothing
    EXPECT_EQ(PofoLevel::GetSavedExp(), exp + 40);
}

TEST_F(RouletteFixture, WithoutTicketsNothingIsSpentAndTheTicketOfferShows) {
    Open();
    Won("MONEY100");
    HidePopUp();
    EconomySystem::SetCurrency("Tickets", 0);
    const int money = EconomySystem::GetCurrentMoney();
    roulette->ClaimPrize();
    EXPECT_EQ(PopUp(),
              "TICKETS INSUFICIENTES! | No tienes suficientes TICKETS! Quieres ver un anuncio por 1 TICKET? | VER ANUNCIO!");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money);
    // The refused claim leaves the winner unclaimed, so the prize is still there once a ticket has
    // been found.
    EXPECT_EQ(roulette->StateName(), "won");
}

TEST_F(RouletteFixture, RetryUnlocksTheWheelForATicketAndPotionsGoToTheLab) {
    Open();
    EconomySystem::SetCurrency("Tickets", 2);
    roulette->SpendTicketToRetry();  // nothing won yet: nothing to retry
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 2);
    Won("XP50");
    // Retry just asks; the ticket is spent and the winner cleared in SpendTicketToRetry.
    roulette->Retry();
    EXPECT_EQ(PopUp(), "REINTENTAR | Quieres reintentar girar la ruleta por 1 ticket? | REINTENTAR");
    HidePopUp();
    roulette->SpendTicketToRetry();
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 1);
    EXPECT_EQ(roulette->StateName(), "ready");
    EXPECT_TRUE(roulette->spinButton->activeSelf());

    Won("POTION2");
    roulette->ClaimPrize();
    // The retry left one ticket, and claiming the potion takes it.
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 0);
    EXPECT_EQ(PopUp(), "POCION RECIBIDA | Se ha añadido la pocion a tu inventario | OK");
    EXPECT_EQ(*Base64Encoding::Decode(Prefs::GetString("LaboratoryItems")), "Salud,60,PotionHealth,1-0.35-0.45,0.2,1");
}

TEST_F(RouletteFixture, SavedStatesOfOtherDaysOrUnreadableReadAsReady) {
    Open();
    const std::string today = clock->Read().ToString();
    const std::string yesterday = clock->Read().AddDays(-1).ToString();
    struct Case {
        std::string value;
        const char* state;
    };
    // A record is the claimed flag, the icon and the date. It counts when it has exactly these
    // three fields, a known icon and today's date; an older or unreadable date, "none", an unknown
    // icon, and missing or extra fields all read as "ready".
    const Case cases[] = {{"false,MONEY50," + today, "won"},    {"true,MONEY50," + today, "claimed"},
                          {"true,MONEY50," + yesterday, "ready"}, {"false,none," + today, "ready"},
                          {"false,GEM9," + today, "ready"},       {"true,MONEY50,someday", "ready"},
                          {"broken", "ready"},                    {"true,MONEY50," + today + ",x", "ready"}};
    for (const Case& c : cases) {
        Prefs::SetString("winnerPiece", c.value);
        // No Open() is needed between the cases: StateName follows the saved text as it stands.
        EXPECT_EQ(roulette->StateName(), c.state) << c.value;
    }
    // The draw is random, so it is repeated 40 times. Places 0 to 2 are fixed to entries 0, 3 and
    // 4 of the full list, and no piece may appear twice among the eight.
    for (int i = 0; i < 40; ++i) {
        const auto set = roulette->GetRandomPieces();
        ASSERT_EQ(set.size(), 8u);
        EXPECT_EQ(set[0], roulette->wheelPieces[0]);
        EXPECT_EQ(set[1], roulette->wheelPieces[3]);
        EXPECT_EQ(set[2], roulette->wheelPieces[4]);
        for (size_t a = 0; a < 8; ++a)
            for (size_t b = a + 1; b < 8; ++b) EXPECT_FALSE(set[a] == set[b]);
    }
}

}  // namespace
}  // namespace goalstest
