/*
 * Checks the saved state beneath the game: currency balances, experience levels, the wipe of a
 * save, and the text helpers for Base64, numbers and UTF-16 lengths. Tests that touch saved data
 * start on an empty in-memory store with cleared notification slots, because both are static and
 * would carry over. Balances come into being on first read, and coins gained also feed the
 * experience from which levels are worked out. The level, Base64 and helper tests without that
 * fixture work on plain values.
 */
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/core/Base64Encoding.h"
#include "game/core/DeletePofoSaves.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/core/PofoLevel.h"

using engine::Prefs;
using namespace pofo;

namespace {

struct FreshStore : ::testing::Test {
    void SetUp() override {
        Prefs::Install(engine::Store::InMemory());
        // Slots may still hold a lambda that refers to locals of a finished test, so they are
        // emptied before anything can call them.
        EconomySystem::ResetSlots();
    }
};

using Economy = FreshStore;

TEST_F(Economy, FirstReadWritesStartingBalances) {
    EXPECT_FALSE(Prefs::HasKey("Money"));
    // The read itself saves the starting amount, so the two key checks around it depend on this
    // order.
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 50);
    EXPECT_TRUE(Prefs::HasKey("Money"));
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), 1);
    EXPECT_EQ(EconomySystem::GetCurrentSkippers(), 0);
    EXPECT_EQ(EconomySystem::GetCurrency("Gems"), 0);
}

TEST_F(Economy, BuyingChecksTheBalance) {
    struct Case { int price; bool ok; int left; };
    // A price equal to the balance is accepted and leaves zero; one coin more is refused and takes
    // nothing.
    for (Case c : {Case{0, true, 50}, Case{50, true, 0}, Case{51, false, 50}}) {
        Prefs::SetInt("Money", 50);
        EXPECT_EQ(EconomySystem::Buy(c.price), c.ok) << c.price;
        EXPECT_EQ(EconomySystem::GetCurrentMoney(), c.left) << c.price;
    }
}

TEST_F(Economy, OnlyCoinsGiveExperience) {
    EconomySystem::AddTickets(3);
    EconomySystem::AddSkippers(3);
    EXPECT_EQ(PofoLevel::GetSavedExp(), 0);
    EconomySystem::AddMoney(3);
    EXPECT_EQ(PofoLevel::GetSavedExp(), 3);
    EXPECT_FALSE(PofoLevel::hasDisplayUpdated);
}

TEST_F(Economy, OneSlotPerCurrencyReplacedOnAssign) {
    int first = 0, second = 0, tickets = 0;
    EconomySystem::OnMoneyChanged = [&] { ++first; };
    // Assigning replaces the earlier listener, so the first counter stays at 0.
    EconomySystem::OnMoneyChanged = [&] { ++second; };
    EconomySystem::OnTicketsChanged = [&] { ++tickets; };
    EconomySystem::AddMoney(5);
    EconomySystem::TryUseCurrency("Money", 1000);  // refused: no notification
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tickets, 0);
    // The single starting ticket pays for this.
    EconomySystem::UseTicket();
    EXPECT_EQ(tickets, 1);
    EconomySystem::OnMoneyChanged = nullptr;
    EconomySystem::AddMoney(1);  // nobody listens: fine
    // 50 + 5 + 1: the refused 1000 left no trace.
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 56);
}

TEST(Level, TableOfTotals) {
    struct Case { int level, total; };
    // A level costs 7 up to level 11, then 14 up to 21, then 21 up to 31, growing by 7 every ten
    // levels. Level 12 is therefore 70 + 14 = 84.
    for (Case c : {Case{1, 0}, Case{2, 7}, Case{10, 63}, Case{11, 70}, Case{12, 84}, Case{20, 196},
                   Case{21, 210}, Case{31, 420}, Case{50, 1015}, Case{100, 3780}, Case{0, 0}}) {
        EXPECT_EQ(PofoLevel::GetTotalExperience(c.level), c.total) << c.level;
        // Level 0 shares the total 0 with level 1, so it cannot be turned back into a level.
        if (c.level < 1) continue;
        EXPECT_EQ(PofoLevel::GetLevel(c.total), c.level) << c.total;
        if (c.total > 0) {
            EXPECT_EQ(PofoLevel::GetLevel(c.total - 1), c.level - 1) << c.total;
        }
    }
    // Level 31 starts at 420 and each level there costs 28, so 33 starts at 476 and 34 at 504.
    EXPECT_EQ(PofoLevel::GetLevel(500), 33);
}

TEST_F(FreshStore, LevelInfoProgress) {
    struct Case { int exp, level; float progress; };
    // Progress is the share of the current level: 77 is 7 past level 11's start at 70, out of 14,
    // which gives 0.5.
    for (Case c : {Case{6, 1, 6.f / 7}, Case{7, 2, 0.f}, Case{70, 11, 0.f}, Case{77, 11, 0.5f}}) {
        PofoLevel::SaveExp(c.exp);
        auto [level, progress] = PofoLevel::GetPlayerLevelInfo();
        EXPECT_EQ(level, c.level) << c.exp;
        EXPECT_NEAR(progress, c.progress, 1e-6) << c.exp;
    }
}

using Wipe = FreshStore;

TEST_F(Wipe, KeepsExactlyTheSixDeviceKeys) {
    Prefs::SetString("PlayerID", "0123456789abcdef0123456789abcdef");
    Prefs::SetInt("PlayerLang", 1);
    Prefs::SetInt("MusicMute", 1);
    Prefs::SetInt("SFXMute", 0);
    Prefs::SetString("CC", "ES");
    Prefs::SetInt("Money", 300);
    Prefs::SetFloat("Energy", 0.2f);
    Prefs::SetString("QUEST_1", "x");
    DeletePofoSaves::DeleteAll();
    // The sixth key was never set, and the wipe must not create it. SFXMute stays although its
    // value is 0.
    EXPECT_EQ(Prefs::store().Keys(), (std::vector<std::string>{"CC", "MusicMute", "PlayerID", "PlayerLang", "SFXMute"}));
    EXPECT_FALSE(Prefs::HasKey("NewsVersion"));  // absent before, absent after
    EXPECT_EQ(Prefs::GetInt("PlayerLang"), 1);
    EXPECT_EQ(Prefs::GetString("CC"), "ES");
    EXPECT_FALSE(Prefs::store().HasPendingChanges());
    // This read comes last because it writes Money again, which would upset the key list above.
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 50);
}

TEST(Base64, RoundTripsUtf8AndRejectsGarbage) {
    struct Case { const char* text; const char* b64; };
    // One, two and three bytes show both paddings and none. The accented letters take two bytes
    // each, so the last text has 12 bytes and needs no padding.
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"Pofo ñandú", "UG9mbyDDsWFuZMO6"}}) {
        EXPECT_EQ(Base64Encoding::Encode(c.text), c.b64);
        EXPECT_EQ(Base64Encoding::Decode(c.b64), std::string(c.text));
    }
    // A wrong length, a letter after the padding, too much padding, a foreign character and
    // leading padding each fail the whole decode.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(Base64Encoding::Decode(bad)) << bad;
}

TEST(Extensions, InvariantNumbersAndUtf16Truncate) {
    EXPECT_EQ(Extensions::ParseToString(0.5f), "0.5");
    EXPECT_EQ(Extensions::ParseToString(1e-5f), "1E-05");
    float odd = 0.1f + 0.2f;
    // The text must keep enough digits to give back exactly the same float.
    EXPECT_EQ(Extensions::ParseFloat(Extensions::ParseToString(odd)), odd);
    EXPECT_EQ(Extensions::ParseFloat(" -2.25 "), -2.25f);
    for (const char* bad : {"", "0,5", "abc", "1.2.3"}) EXPECT_FALSE(Extensions::ParseFloat(bad)) << bad;
    EXPECT_EQ(Extensions::ToInt("42"), 42);
    EXPECT_FALSE(Extensions::ToInt("4x"));
    // The limit counts UTF-16 units and not bytes: í is one unit here, though two bytes in UTF-8.
    EXPECT_EQ(Extensions::Truncate("Pofo el magnífico", 15), "Pofo el magnífi");
    EXPECT_EQ(Extensions::Utf16Length("ñ😀"), 3);
    EXPECT_EQ(Extensions::Truncate("ab😀", 3), "ab");  // a surrogate pair is never split
    std::vector<int> list{1};
    EXPECT_FALSE(Extensions::TryAdd(list, 1));
    EXPECT_TRUE(Extensions::TryAdd(list, 2));
    // 2025 is not a leap year, so the day before 1 March is the 28th. The month is written first.
    EXPECT_EQ(Extensions::Yesterday(engine::DateTime::FromParts(2025, 3, 1)).ToShortDateString(), "02/28/2025");
}

}  // namespace
