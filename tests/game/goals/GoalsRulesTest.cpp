// The pure rules of the daily goals: the generator, the day's quests against a table that
// tools/goals_golden.py computed on its own, quest and achievement texts and identifiers,
// and the job objective of a date.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/goals/AchievementData.h"
#include "game/goals/CurrentJobInfo.h"
#include "game/goals/DailyJob.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/QuestData.h"
#include "game/goals/SeededRandom.h"
#include "game/goals/WheelPiece.h"

namespace goalstest {
namespace {

using engine::DateTime;
using namespace pofo;

// The seeds are zero, a negative and the largest int32, with the first outputs of each. Quests are
// drawn from a seed made of the date, so a change in this sequence would also change a given day's
// quests.
TEST(SeededRandom, RawOutputsMatchTheIndependentScript) {
    // tools/goals_golden.py --draws SEED N
    const std::map<int32_t, std::vector<uint32_t>> expected = {
        {0, {2462723854u, 1020716019u, 454327756u, 1275600319u}},
        {-7, {2789948889u, 577849021u, 1798549951u}},
        {2147483647, {849629901u, 219964201u}},
    };
    for (const auto& [seed, draws] : expected) {
        // One generator serves the whole row, because the numbers are its successive outputs and
        // their order counts.
        SeededRandom r(seed);
        for (uint32_t want : draws) EXPECT_EQ(r.NextUInt(), want) << "seed " << seed;
    }
    // Ranges stay in [min, max) and an empty one gives min.
    SeededRandom r(12345);
    // The upper bound is left out, so Next(5, 11) may give 5 to 10.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Next(5, 11);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 11);
    }
    EXPECT_EQ(r.Next(3, 3), 3);
    // One past INT32_MAX is undefined for signed ints in C++, so the generator's sums need
    // WrapAdd, which goes round to INT32_MIN.
    EXPECT_EQ(SeededRandom::WrapAdd(INT32_MAX, 1), INT32_MIN);
}

// A quest's text holds kind, reward type, description, subject index, target and payment, split by
// commas. In "3,1,Toma 2 veces la POCION CURADORA,7,2,2700" kind 3 is a specific potion, reward 1
// is experience, the potion has index 7, the target is 2 and the payment 2700.
TEST(DailyQuests, TheDaysQuestsEqualTheIndependentTable) {
    // tools/goals_golden.py DATE, pasted.
    const std::map<std::string, std::vector<std::string>> golden = {
        {"2025-06-15",
         {"2,1,Toma 2 pociones,0,2,500", "3,0,Toma 4 veces el VENENO MATADOR,0,4,4050",
          "0,1,Gana 750 puntos en Pofo Pizza,25,750,1500", "0,1,Gana 250 puntos en Pofo Wood,27,250,500",
          "3,1,Toma 2 veces la POCION CURADORA,7,2,2700"}},
        {"2025-12-31",
         {"2,1,Toma 2 pociones,0,2,500", "0,1,Gana 500 puntos en Pofo Moto,16,500,1000", "1,0,Come 2 veces,0,2,10",
          "0,1,Gana 50 puntos en Pofo Car,8,50,100", "3,0,Toma 1 vez el VENENO MATADOR,0,1,270"}},
        {"2026-02-28",
         {"0,1,Gana 500 puntos en Pofo Food,7,500,1000", "3,1,Toma 1 vez la POCION RTX,6,1,540",
          "2,0,Toma 2 pociones,0,2,250", "3,1,Toma 4 veces la POCION POFO MAMA,11,4,8100", "1,1,Come 20 veces,0,20,200"}},
    };
    for (const auto& [date, quests] : golden) {
        const auto day = DailyMissionMenu::GetQuestsOfTheDay(*DateTime::Parse(date));
        // The order within the day counts too, as the quests are compared position by position.
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(day[i].ToString(), quests[i]) << date << " quest " << i;
    }
    // Year * 1000000 + month * 10000 + day * 100 - 2000000000: 2025000000 + 60000 + 1500 -
    // 2000000000 = 25061500.
    EXPECT_EQ(DailyMissionMenu::ConvertDateToSeed(DateTime::FromParts(2025, 6, 15)), 25061500);
    // Far years wrap in 32 bits instead of overflowing.
    EXPECT_EQ(DailyMissionMenu::ConvertDateToSeed(DateTime::FromParts(9999, 12, 31)),
              int32_t(uint32_t(9999u * 1000000u + 120000u + 3100u - 2000000000u)));
}

// Two rules hold within a day: no kind with the same subject twice, and no kind more than twice.
// 730 days from 2025-01-01 cover 2025 and 2026 in full, and the counts start afresh each day.
TEST(DailyQuests, EveryDayKeepsTheNoRepetitionRules) {
    DateTime day = DateTime::FromParts(2025, 1, 1);
    for (int d = 0; d < 730; ++d, day = day.AddDays(1)) {
        const auto quests = DailyMissionMenu::GetQuestsOfTheDay(day);
        std::map<int, int> perType;
        std::set<std::pair<int, int>> subjects;
        for (const QuestData& q : quests) {
            ++perType[int(q.questType)];
            // insert reports false in second when the pair is already there, which makes a
            // repeated quest fail on the spot.
            EXPECT_TRUE(subjects.insert({int(q.questType), q.questIndex}).second) << day.ToShortDateString();
            // Quests are kept as text, so whatever the generator makes must also pass the range
            // checks of Parse.
            EXPECT_TRUE(QuestData::Parse(q.ToString())) << q.ToString();
        }
        for (auto [type, n] : perType) EXPECT_LE(n, 2) << day.ToShortDateString();
    }
}

TEST(DailyQuests, AFullDayFallsBackToTheFirstFreeKindInsteadOfLooping) {
    // Only one kind is left free: the draws cannot be trusted to find it, the fallback does.
    std::vector<QuestData> earlier = {QuestData::Make(QuestType::EatFood, RewardType::Coins, 5, 0),
                                      QuestData::Make(QuestType::GetMinigameRecord, RewardType::Coins, 5, 1),
                                      QuestData::Make(QuestType::GetMinigameRecord, RewardType::Coins, 5, 2),
                                      QuestData::Make(QuestType::EatSpecificPotion, RewardType::Coins, 5, 0),
                                      QuestData::Make(QuestType::EatSpecificPotion, RewardType::Coins, 5, 1)};
    // Records and specific potions stand at their limit of two, and food has the single subject 0,
    // already taken. That leaves EatPotions.
    const QuestData q = DailyMissionMenu::GetRandomQuestNoRepetition(7, earlier);
    EXPECT_EQ(q.questType, QuestType::EatPotions);
    // The same seed and the same earlier quests must give the same quest again, or a day's quests
    // could change between two looks.
    EXPECT_EQ(DailyMissionMenu::GetRandomQuestNoRepetition(7, earlier), q);
    // Nothing left at all: it still returns.
    earlier.push_back(QuestData::Make(QuestType::EatPotions, RewardType::Coins, 5, 0));
    (void)DailyMissionMenu::GetRandomQuestNoRepetition(7, earlier);
}

TEST(DailyQuests, TextsTargetsAndRewardsPerKind) {
    struct Case {
        QuestType type;
        RewardType reward;
        int b, index;
        const char* text;
        int target, payment;
    };
    // The third argument of Make sets the target: 20 gives 40 meals and 15 gives 750 points.
    // Experience pays double the coins: one VENENO MATADOR is worth 540 here and 270 in coins in
    // the table of days above.
    const Case cases[] = {
        {QuestType::EatPotions, RewardType::Coins, 1, 0, "2,0,Toma 1 pocion,0,1,50", 1, 50},
        {QuestType::EatSpecificPotion, RewardType::Coins, 10, 2, "3,0,Toma 3 veces la POCION CUADRADA,2,3,2700", 3, 2700},
        {QuestType::EatSpecificPotion, RewardType::Experience, 1, 0, "3,1,Toma 1 vez el VENENO MATADOR,0,1,540", 1, 540},
        {QuestType::EatFood, RewardType::Experience, 20, 0, "1,1,Come 40 veces,0,40,400", 40, 400},
        {QuestType::GetMinigameRecord, RewardType::Coins, 15, 12, "0,0,Gana 750 puntos en Pofo Futbol,12,750,750", 750, 750},
    };
    for (const Case& c : cases) {
        const QuestData q = QuestData::Make(c.type, c.reward, c.b, c.index);
        EXPECT_EQ(q.ToString(), c.text);
        EXPECT_EQ(q.questQuantity, c.target);
        EXPECT_EQ(q.questRewardQuantity, c.payment);
        // Text and back must lose nothing, as == compares the parsed quest with the first one.
        EXPECT_EQ(QuestData::Parse(q.ToString()), q);
    }
}

TEST(DailyQuests, OutOfRangeSavedQuestsAreNoQuest) {
    // Each text breaks one rule: an unknown kind or reward, a subject that does not exist, a
    // target of 0, a negative payment, a wrong number of fields, or no number where one is due.
    // Minigame 26 is refused although 25 and 27 appear in the table of days, so the valid indices
    // have gaps and a plain upper bound would not do.
    for (const char* bad : {"4,0,x,0,1,10", "0,2,x,12,1,10", "0,0,x,17,1,10", "0,0,x,26,1,10", "3,0,x,13,1,10",
                            "3,0,x,-1,1,10", "1,0,x,5,1,10", "1,0,x,0,0,10", "1,0,x,0,1,-5", "1,0,x,0,1", "1,0,x,0,1,10,3",
                            "a,0,x,0,1,10", ""})
        EXPECT_FALSE(QuestData::Parse(bad)) << bad;
}

TEST(Achievements, CatalogueIdentifiersAndLevels) {
    const auto all = AchievementData::GenerateAllAchievements();
    ASSERT_EQ(all.size(), 96u);
    // An identifier is the type, then index and level with each digit written as a letter from A
    // for 0. "0%B%B" is type 0, index 1, level 1, and "1%BC%D" is type 1, index 12, level 3.
    EXPECT_EQ(all.front().GetAchID(), "0%B%B");
    EXPECT_EQ(all.back().GetAchID(), "1%BC%D");
    std::set<std::string> ids;
    // Two achievements sharing an identifier could not be told apart when read back from it.
    for (const auto& a : all) EXPECT_TRUE(ids.insert(a.GetAchID()).second);
    struct Case {
        AchievementData::AchievementType type;
        int index, level;
        const char* id;
        const char* text;
        int target, reward;
    };
    using T = AchievementData::AchievementType;
    // Targets grow tenfold a level: level 2 asks for 100 points and level 3 for 1000, while
    // potions go from 1 at level 1 to 100 at level 3. The reward is 10 for a point and 500 for a
    // potion, so 100 potions pay 50000.
    const Case cases[] = {
        {T::GetMinigameRecord, 12, 2, "0%BC%C", "Gana 100 puntos en Pofo Futbol", 100, 1000},
        {T::GetMinigameRecord, 28, 3, "0%CI%D", "Gana 1000 puntos en Pofo Miner", 1000, 10000},
        {T::EatSpecificPotion, 0, 1, "1%A%B", "Toma 1 vez el VENENO MATADOR", 1, 500},
        {T::EatSpecificPotion, 12, 3, "1%BC%D", "Toma 100 veces la POCION POFOA", 100, 50000},
    };
    for (const Case& c : cases) {
        AchievementData d(c.type, c.index, c.level);
        EXPECT_EQ(d.GetAchID(), c.id);
        EXPECT_EQ(d.achievementDescription, c.text);
        EXPECT_EQ(d.achievementQuantity, c.target);
        EXPECT_EQ(d.achievementRewardQuantity, c.reward);
        EXPECT_EQ(d.GetOriginalQuantity(), c.level);
        // FromText reads both forms, the identifier and the text of ToString, and both must lead
        // to the same achievement.
        for (const std::string& text : {std::string(c.id), d.ToString()}) {
            auto back = AchievementData::FromText(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(back->GetAchID(), c.id);
        }
    }
    EXPECT_EQ(AchievementData::NumberToAlphabet(0), "A");
    // The dash between the letters is passed over: B is 1 and C is 2, so 12.
    EXPECT_EQ(AchievementData::AlphabetToNumber("B-C"), 12);
    std::string error;
    // R stands for 17, a minigame that does not exist, and E for level 4, one too many. The rest
    // have an unknown type, potion 13, or a missing part.
    for (const char* bad : {"0%R%B", "0%B%E", "2%B%B", "0,17,1", "1,13,1", "0,12", "1%BC"})
        EXPECT_FALSE(AchievementData::FromText(bad, &error)) << bad;
    // The message is that of the last text in the loop, so adding another one at the end changes
    // what is expected here.
    EXPECT_EQ(error, "Invalid AchievementData format: 1%BC");
}

TEST(Jobs, TheObjectiveOfADateAndItsScale) {
    // tools/goals_golden.py: 2025-06-15 draws points, 170; 2025-06-17 plays, 9.
    struct Case {
        const char* date;
        JobType type;
        JobObjective objective;
        int number;
        const char* text;
    };
    // The date alone gives the objective and its base number; the job then scales points. From
    // 170, Lenador and Minero ask for 500 times as much, 85000, and Inversor for 20 times, 3400.
    // Plays are not scaled: both jobs on 2025-06-17 ask for 9.
    const Case cases[] = {
        {"2025-06-15", JobType::Asistente, JobObjective::GetMinigamePoints, 170, "Gana 170 puntos en Pofo Ball"},
        {"2025-06-15", JobType::Lenador, JobObjective::GetMinigamePoints, 85000, "Gana 85000 puntos en Pofo Wood"},
        {"2025-06-15", JobType::Minero, JobObjective::GetMinigamePoints, 85000, "Gana 85000 puntos en Pofo Miner"},
        {"2025-06-15", JobType::Inversor, JobObjective::GetMinigamePoints, 3400, "Gana 3400 monedas en Pofo Crash"},
        {"2025-06-17", JobType::Pizzero, JobObjective::PlayMinigame, 9, "Juega 9 veces en Pofo Pizza"},
        {"2025-06-17", JobType::Minero, JobObjective::PlayMinigame, 9, "Juega 9 veces en Pofo Miner"},
    };
    for (const Case& c : cases) {
        DailyJob job(c.type, *DateTime::Parse(c.date));
        EXPECT_EQ(job.objective, c.objective) << c.date;
        EXPECT_EQ(job.objectiveNumber, c.number) << c.date;
        EXPECT_EQ(job.GetDescription(), c.text);
        // The encoded job must bring back its type and number by itself, as Decode is given no
        // date.
        auto back = DailyJob::Decode(job.EncodeJob());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->objectiveNumber, c.number);
        EXPECT_EQ(back->jobType, c.type);
    }
    // Having no job still yields a minigame index, 1, so callers get a number in this case too.
    EXPECT_EQ(DailyJob::GetMinigameIndex(JobType::Desempleado), 1);
    EXPECT_EQ(DailyJob::GetMinigameIndex(JobType::Futbolista), 12);
    // The name shown to the player has an ñ that the enumerator lacks, so it cannot be taken from
    // the identifier.
    EXPECT_EQ(JobName(JobType::Lenador), "Leñador");
}

TEST(Jobs, TheTimerCountsTotalHoursAndStopsAtZero) {
    const DateTime now = DateTime::FromParts(2025, 6, 15, 10);
    // 86399.5 seconds are left. The half second is cut off; rounding up would show 24:00:00.
    EXPECT_EQ(CurrentJobInfo::TimeLeft(now, now.AddDays(1).AddSeconds(-0.5)), "23:59:59");
    // Hours run on past a day: 30 hours stay 30 instead of becoming one day and 6.
    EXPECT_EQ(CurrentJobInfo::TimeLeft(now, now.AddHours(30).AddMinutes(5)), "30:05:00");
    EXPECT_EQ(CurrentJobInfo::TimeLeft(now, now.AddSeconds(61)), "00:01:01");
    // An end already an hour past shows zeros, not a negative time.
    EXPECT_EQ(CurrentJobInfo::TimeLeft(now, now.AddSeconds(-3600)), "00:00:00");
}

TEST(Jobs, AnUnreadableTrackerTextIsNoTracker) {
    DailyJobTracker t(JobType::Obrero);
    t.count = 12;
    t.salaryPaidToday = true;
    auto back = DailyJobTracker::Decode(t.EncodeJob());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 12);
    EXPECT_TRUE(back->salaryPaidToday);
    // A valid job text is the first part of a tracker's text. Reusing it puts the fault of two of
    // the rows in the fields behind it: one too few, or a word where the count belongs.
    const std::string job = t.dailyJob.EncodeJob();
    for (const std::string& bad : {std::string("x,1,0,a,b"), job + ",1,0,a", job + ",one,0,a,b", std::string("MSw5OTk=,1,0,a,b"),
                                   std::string("OSwwLDU=,1,0,a,b")})
        EXPECT_FALSE(DailyJobTracker::Decode(bad)) << bad;
}

TEST(Roulette, IconNamesGiveThePrize) {
    struct Case {
        const char* name;
        bool ok;
        WheelPrize::Kind kind;
        int number;
    };
    // A name is a known word followed by a number with nothing after it. MONEYXP5 counts as coins,
    // although XP stands before its number. No number, a minus sign, trailing letters or an
    // unknown word give no prize.
    const Case cases[] = {
        {"MONEY50", true, WheelPrize::Kind::Coins, 50},    {"XP20", true, WheelPrize::Kind::Experience, 20},
        {"POTION2", true, WheelPrize::Kind::Potion, 2},     {"MONEYXP5", true, WheelPrize::Kind::Coins, 5},
        {"POTION", false, WheelPrize::Kind::Potion, 0},     {"GEM5", false, WheelPrize::Kind::Coins, 0},
        {"MONEY-3", false, WheelPrize::Kind::Coins, 0},     {"MONEY5x", false, WheelPrize::Kind::Coins, 0},
    };
    for (const Case& c : cases) {
        auto prize = WheelPrize::FromIconName(c.name);
        ASSERT_EQ(bool(prize), c.ok) << c.name;
        // For refused names the kind and number in the table are mere fillers and are not
        // compared.
        if (!prize) continue;
        EXPECT_EQ(prize->kind, c.kind) << c.name;
        EXPECT_EQ(prize->number, c.number) << c.name;
    }
}

}  // namespace
}  // namespace goalstest
