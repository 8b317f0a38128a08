// The saved trackers: quest slots and their refill at the day boundary, achievement
// visibility and progress, the current job and its firing, and potion prizes written into
// a shop's saved inventory.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GoalsFixture.h"
#include "game/core/Base64Encoding.h"
#include "game/core/PofoLevel.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/CheckIfNeedsToBeFired.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/InventoryPrize.h"
#include "game/goals/JobManager.h"
#include "game/goals/QuestTracker.h"
#include "game/goals/RouletteCatalogue.h"

namespace goalstest {
namespace {

using Type = AchievementData::AchievementType;

// Exercises the saved trackers through their static calls and then compares the raw strings they
// leave in Prefs, so both the behaviour and the storage format are pinned. Prefs and the settable
// clock are the shared state: moving the clock to another day empties the quest slots for readers,
// and they hold the new day's quests once FillEmptySlots or the menu's periodic check has run.
// QuestSlots therefore fills the five slots in SetUp, while the achievement, job and inventory
// tests start from the plain fixture. The roulette catalogue test stands apart: it loads wheels
// from a temporary content directory.
struct QuestSlots : GoalsFixture {
    void SetUp() override {
        GoalsFixture::SetUp();
        DailyMissionMenu::FillEmptySlots();
    }
};

TEST_F(QuestSlots, FillWithTheDaysQuestsAndRefillAfterMidnight) {
    const auto today = DailyMissionMenu::GetQuestsOfTheDay(clock->Read());
    // Slots count from 1 and the day's list from 0, hence slot - 1. A fresh slot is stored as
    // date, quest, progress and claimed flag, joined by "@", with the last two at 0.
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(Prefs::GetString(QuestTracker::Key(slot)), "06/15/2025@" + today[size_t(slot - 1)].ToString() + "@0@0");
    }
    EXPECT_EQ(Prefs::GetString("QUEST_REFRESH"), "06/15/2025");
    // A slot dated today is kept as it is.
    QuestTracker::IncreaseQuestProgress(1, 1);
    // Filling again on the same day must not reset a slot: the progress of 1 made just before has
    // to survive.
    DailyMissionMenu::FillEmptySlots();
    EXPECT_EQ(QuestTracker::GetQuestProgress(1), 1);

    // The screen's once-a-second check refills after midnight.
    auto& menu = GameObject::Create("Quests").AddComponent<DailyMissionMenu>();
    (void)menu;
    // One second past midnight is enough: the slot still says 06/15/2025, which no longer matches
    // the clock's date.
    clock->Set(DateTime::FromParts(2025, 6, 16, 0, 0, 1));
    EXPECT_FALSE(QuestTracker::GetQuestTracker(1));  // yesterday's slot reads as empty
    // 1.1 seconds leave room for one run of the once-a-second check.
    Seconds(1.1);
    const auto tomorrow = DailyMissionMenu::GetQuestsOfTheDay(clock->Read());
    EXPECT_EQ(Prefs::GetString("QUEST_1"), "06/16/2025@" + tomorrow[0].ToString() + "@0@0");
    EXPECT_EQ(Prefs::GetString("QUEST_REFRESH"), "06/16/2025");
}

TEST_F(QuestSlots, EatingAdvancesTheFoodQuestAndAClaimPaysOnce) {
    // 2025-06-16 has "Come 40 veces" in slot 2, paid in experience.
    clock->Set(DateTime::FromParts(2025, 6, 16, 9));
    DailyMissionMenu::FillEmptySlots();
    ASSERT_EQ(QuestTracker::GetQuestTracker(2)->questData.questDescription, "Come 40 veces");
    // 39 single steps leave the quest at 39 of 40, one short, so the claim that follows is
    // refused.
    for (int i = 0; i < 39; ++i) EXPECT_TRUE(QuestTracker::AddProgressToQuest(QuestType::EatFood, 1, 0));
    EXPECT_FALSE(QuestTracker::ClaimQuest(2));  // 39/40
    // 39 + 5 would be 44, but the stored progress stops at 40.
    EXPECT_TRUE(QuestTracker::AddProgressToQuest(QuestType::EatFood, 5, 0));
    EXPECT_EQ(QuestTracker::GetQuestProgress(2), 40);  // saturates at the target
    const int exp = PofoLevel::GetSavedExp();
    // The first claim sets the claimed flag and pays 400 experience; the second finds the flag
    // set, returns false and pays nothing.
    EXPECT_TRUE(QuestTracker::ClaimQuest(2));
    EXPECT_FALSE(QuestTracker::ClaimQuest(2));
    EXPECT_EQ(PofoLevel::GetSavedExp(), exp + 400);
    // A claimed quest ignores progress but still answers that it matched.
    EXPECT_TRUE(QuestTracker::AddProgressToQuest(QuestType::EatFood, 1, 0));
    // The last five characters, "@40@1", are the progress and the claimed flag, which shows that
    // the extra meal after the claim left both alone.
    EXPECT_EQ(Prefs::GetString("QUEST_2").substr(Prefs::GetString("QUEST_2").size() - 5), "@40@1");
    // Potions only move the quest of their own type; a minigame without a quest matches none.
    EXPECT_TRUE(QuestTracker::AddProgressToQuest(QuestType::EatSpecificPotion, 1, 3));
    // The last argument picks the potion: potion 3 belongs to the quest in slot 4, while slot 1
    // has the same kind of quest for another potion and stays at 0.
    EXPECT_EQ(QuestTracker::GetQuestProgress(4), 1);
    EXPECT_EQ(QuestTracker::GetQuestProgress(1), 0);  // potion 7's quest
    EXPECT_FALSE(QuestTracker::AddProgressToQuest(QuestType::GetMinigameRecord, 100, 12));
}

TEST_F(QuestSlots, UnreadableOrOutOfRangeSlotsAreEmptyAndRefilled) {
    // Today's valid text is kept both to build a broken copy from and to compare with after the
    // refill. "06/15/2025@" is 11 characters long, so substr(11) below is the part after the date.
    const std::string quest = Prefs::GetString("QUEST_3");
    // The values spoil different parts of the slot: no separators at all, a month of 15, quest
    // data that cannot be accepted (two entries), "zero" as the progress, "yes" as the claimed
    // flag, and NULL in place of a quest.
    const std::string bad[] = {"garbage", "15/06/2025@" + quest.substr(11), "06/15/2025@9,0,x,0,1,10@0@0",
                               "06/15/2025@0,0,x,40,50,10@0@0", "06/15/2025@1,0,x,0,2,10@zero@0",
                               "06/15/2025@1,0,x,0,2,10@1@yes", "06/15/2025@NULL@0@0"};
    for (const std::string& value : bad) {
        Prefs::SetString("QUEST_3", value);
        EXPECT_FALSE(QuestTracker::GetQuestTracker(3)) << value;
        EXPECT_FALSE(QuestTracker::ClaimQuest(3));
        EXPECT_EQ(QuestTracker::GetQuestProgress(3), 0);
    }
    DailyMissionMenu::FillEmptySlots();
    // The day's quests follow from the date, so the refill writes exactly the text that stood
    // there before, progress 0 included.
    EXPECT_EQ(Prefs::GetString("QUEST_3"), quest);
    // A stored progress past the target reads saturated.
    Prefs::SetString("QUEST_3", quest.substr(0, quest.size() - 3) + "9999@0");
    // The slot ended in "0@0"; those three characters were replaced by "9999@0", so the quest
    // itself is intact and just its progress is too large.
    EXPECT_EQ(QuestTracker::GetQuestProgress(3), QuestTracker::GetQuestTracker(3)->questData.questQuantity);
    QuestTracker::DeleteAllQuestTrackers();
    EXPECT_FALSE(Prefs::HasKey("QUEST_1"));
}

TEST_F(GoalsFixture, AchievementsShowOneLevelPerSubjectAndAdvanceTheLowestUnclaimed) {
    auto visible = AchievementTracker::GetAvailableAchievementTrackers();
    // One visible level for each of 32 subjects, since nothing has been claimed yet.
    EXPECT_EQ(visible.size(), 32u);
    int keys = 0;
    // rfind with position 0 matches at the very start or not at all, so it is a prefix test, and
    // its true adds 1. The 96 keys are three levels for each of the 32 subjects: hidden levels are
    // stored too, not just the visible ones.
    for (const auto& key : Prefs::store().Keys()) keys += key.rfind("ACHIV_", 0) == 0;
    EXPECT_EQ(keys, 96);
    // The key writes numbers as letters, digit by digit, with B for 1 and C for 2. "BC" is
    // therefore subject 12 and the final "C" level 2, the same numbers as in the stored "0,12,2".
    EXPECT_EQ(Prefs::GetString("ACHIV_0%BC%C"), "0,12,2@0@0");

    // Minigames: the score of the latest game, clamped, on the lowest unclaimed level.
    AchievementTracker::SetProgressToMinigameAchievement(12, 150);
    // The score of 150 fills level 1 up to its target of 10. Level 2 gets nothing from it,
    // although 150 would also exceed its target of 100.
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("0%BC%B"), 10);
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("0%BC%C"), 0);
    const int money = EconomySystem::GetCurrentMoney();
    EXPECT_TRUE(AchievementTracker::ClaimAchievement("0%BC%B"));
    EXPECT_FALSE(AchievementTracker::ClaimAchievement("0%BC%B"));
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 100);
    // Claiming level 1 reveals level 2 and keeps level 1 in the list, so 32 becomes 33.
    EXPECT_EQ(AchievementTracker::GetAvailableAchievementTrackers().size(), 33u);
    // With level 1 claimed, the same call now lands on level 2. It replaces the progress and does
    // not add to it: 40 after this game, not more.
    AchievementTracker::SetProgressToMinigameAchievement(12, 40);
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("0%BC%C"), 40);
    AchievementTracker::SetProgressToMinigameAchievement(12, 20);  // a weaker game lowers it again
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("0%BC%C"), 20);
    // 20 of 100 is short of the target, so the claim is refused and the level stays open.
    EXPECT_FALSE(AchievementTracker::ClaimAchievement("0%BC%C"));

    // Potions: five drinks fill level 1 (target 1); level 2 starts at 0 once it shows.
    for (int i = 0; i < 5; ++i) AchievementTracker::AddProgressToPotionAchievement(3, 1);
    // The four drinks beyond the target of 1 are dropped and not credited to level 2.
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("1%D%B"), 1);
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("1%D%C"), 0);
    EXPECT_TRUE(AchievementTracker::ClaimAchievement("1%D%B"));
    // The base amount was read before the first claim, so 600 is the 100 from the minigame level
    // plus 500 from this potion level.
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 600);
    AchievementTracker::AddProgressToPotionAchievement(3, 1);
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("1%D%C"), 1);
}

TEST_F(GoalsFixture, AchievementReadsByIdentifierAndSurviveBadValues) {
    // Before any key exists, through the letter form.
    auto t = AchievementTracker::GetAchievementTracker("1%BC%D");
    // With nothing stored the tracker is built from the identifier alone: potion 12, level 3, with
    // its target of 100, no progress and unclaimed.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->achievementData.achievementQuantity, 100);
    EXPECT_EQ(t->currentProgress, 0);
    EXPECT_FALSE(t->claimed);
    EXPECT_FALSE(AchievementTracker::GetAchievementTracker("0%BH%B"));  // minigame 17 is no subject

    // An unreadable level 1 is skipped and keeps its higher levels hidden; the list goes on.
    Prefs::SetString("ACHIV_0%B%B", "0,1,1@lots@0");
    Prefs::SetString("ACHIV_0%B%C", "0,1,2@0@1");
    const auto visible = AchievementTracker::GetAvailableAchievementTrackers();
    // Subject 1 drops out altogether, 32 - 1 = 31, although its level 2 is readable and even
    // marked as claimed. The list then begins with subject 2.
    EXPECT_EQ(visible.size(), 31u);
    EXPECT_EQ(visible.front().achievementData.GetAchID(), "0%C%B");
    AchievementTracker::SetProgressToMinigameAchievement(1, 500);
    // Progress for a subject whose lowest level cannot be read is discarded; the stored text is
    // neither repaired nor overwritten.
    EXPECT_EQ(Prefs::GetString("ACHIV_0%B%B"), "0,1,1@lots@0");
    // A stored progress beyond the target reads clamped; claiming then pays.
    Prefs::SetString("ACHIV_0%C%B", "0,2,1@99999@0");
    EXPECT_EQ(AchievementTracker::GetAchievementProgress("0%C%B"), 10);
    EXPECT_TRUE(AchievementTracker::ClaimAchievement("0%C%B"));
}

TEST_F(GoalsFixture, JobRequirementsHiringAndUnreadableTrackers) {
    struct Case {
        JobType type;
        // The three numbers besides the level are the saved best scores of minigames 12 and 28 and
        // the "CrashMoneyWon" amount.
        int level, record12, record28, crash;
        bool allowed;
    };
    // The rows sit on both sides of each limit: level 49 and 50, a record of 999 and 1000, level
    // 24 and 25, winnings of 9999 and 10000. Futbolista needs level 200 and a record of 25
    // together, so it is tried with each of them one short while the other is met.
    const Case cases[] = {
        {JobType::Asistente, 1, 0, 0, 0, true},       {JobType::Lenador, 49, 0, 0, 0, false},
        {JobType::Lenador, 50, 0, 0, 0, true},        {JobType::Minero, 50, 0, 999, 0, false},
        {JobType::Minero, 50, 0, 1000, 0, true},      {JobType::Pizzero, 24, 0, 0, 0, false},
        {JobType::Pizzero, 25, 0, 0, 0, true},        {JobType::Futbolista, 200, 24, 0, 0, false},
        {JobType::Futbolista, 199, 25, 0, 0, false},  {JobType::Futbolista, 200, 25, 0, 0, true},
        {JobType::Inversor, 250, 0, 0, 9999, false},  {JobType::Inversor, 250, 0, 0, 10000, true},
    };
    for (const Case& c : cases) {
        // What is saved is experience, not a level, so the level is converted first. All four
        // values are written for each row; otherwise a record from one row could decide the next.
        Prefs::SetInt("pofoTotalExp", PofoLevel::GetTotalExperience(c.level));
        Prefs::SetInt("Minigame12_Highscore", c.record12);
        Prefs::SetInt("Minigame28_Highscore", c.record28);
        Prefs::SetInt("CrashMoneyWon", c.crash);
        EXPECT_EQ(JobManager::CheckJobRequirements(c.type), c.allowed) << JobName(c.type) << " level " << c.level;
    }
    // Level 49 is 980 experience, level 50 is 1015.
    Prefs::SetInt("pofoTotalExp", 980);
    EXPECT_EQ(JobManager::Apply(JobType::Lenador), JobManager::ApplyResult::NotAllowed);
    EXPECT_EQ(PopUp(), "NO PERMITIDO! | No cumples los requisitos para este trabajo | Ok");
    HidePopUp();
    Prefs::SetInt("pofoTotalExp", 1015);
    EXPECT_EQ(JobManager::Apply(JobType::Lenador), JobManager::ApplyResult::Hired);
    EXPECT_EQ(PopUp(), "NUEVO TRABAJO! | Ahora tu pofo es un Leñador | Ok");
    HidePopUp();
    EXPECT_EQ(JobManager::currentJob(), int(JobType::Lenador));
    // Game 27 is the one tied to the Leñador job, so it counts as job play while game 1 does not.
    EXPECT_TRUE(JobManager::IsCurrentJobMinigame(27));
    EXPECT_FALSE(JobManager::IsCurrentJobMinigame(1));
    // Asistente is allowed even at level 1, as the table's first row shows, so the job already
    // held is the sole reason for this refusal.
    EXPECT_EQ(JobManager::Apply(JobType::Asistente), JobManager::ApplyResult::AlreadyEmployed);
    // The first 18 characters are the pop-up's title; the rest of the text is not compared.
    EXPECT_EQ(PopUp().substr(0, 18), "YA TIENES TRABAJO!");

    // An unreadable tracker, or a job with none, means no job and both keys go.
    for (const char* bad : {"not a tracker", ""}) {
        // The job number has to be written in each round, because the read in the round before
        // deleted it.
        Prefs::SetInt("CurrentJob", 6);
        // A text is stored when there is one; otherwise the key is removed, which leaves a job
        // number without a tracker.
        if (*bad) Prefs::SetString("CurrentJobTracker", bad);
        else Prefs::DeleteKey("CurrentJobTracker");
        // Reading the current job is what performs the clean-up, so this call has to come before
        // the two key checks.
        EXPECT_EQ(JobManager::currentJob(), 0) << bad;
        EXPECT_FALSE(Prefs::HasKey("CurrentJob"));
        EXPECT_FALSE(Prefs::HasKey("CurrentJobTracker"));
    }
}

TEST_F(GoalsFixture, ALateUnmetJobIsFiredAMetOneIsKept) {
    JobManager::SetCurrentJob(JobType::Obrero);
    auto t = *JobManager::currentJobTracker();
    // The deadline is exactly one day after hiring; the clock is moved around this moment below.
    EXPECT_EQ(t.timeToGetDone, clock->Read().AddDays(1));
    clock->Set(t.timeToGetDone.AddSeconds(-1));
    EXPECT_FALSE(CheckIfNeedsToBeFired::FireIfLate());  // not late yet

    clock->Set(t.timeToGetDone.AddSeconds(1));
    // One second late, but the count equals the objective, so the job is kept. Taking 1 off again
    // below leaves the same lateness with an unmet objective, and that is what gets the pet fired.
    t.count = t.dailyJob.objectiveNumber;
    JobManager::SetCurrentJobTracker(t);
    EXPECT_FALSE(CheckIfNeedsToBeFired::FireIfLate());  // met: kept
    t.count -= 1;
    JobManager::SetCurrentJobTracker(t);
    // The check runs one second after its object starts.
    GameObject::Create("Check").AddComponent<CheckIfNeedsToBeFired>();
    // 0.5 seconds is before the one-second delay and the job still stands; another 0.7 makes 1.2,
    // past it.
    Seconds(0.5);
    EXPECT_EQ(JobManager::currentJob(), int(JobType::Obrero));
    Seconds(0.7);
    EXPECT_EQ(JobManager::currentJob(), 0);
    EXPECT_FALSE(Prefs::HasKey("CurrentJobTracker"));
    EXPECT_EQ(PopUp(), "DESPEDIDO! | Has sido despedido por no cumplir el objetivo a tiempo! | Ok");
}

TEST_F(GoalsFixture, PotionPrizesLandInTheShopsSavedInventory) {
    InventoryPrize health{"Salud", 60, "PotionHealth", "1-0.35-0.45", 0.2f};
    InventoryPrize other{"Salud Extra", 80, "PotionMore", "1-1-1", 0.5f};
    ASSERT_TRUE(InventoryPrize::AddToSavedInventory("Laboratory", health, 1));
    // The inventory is Base64 text holding one line per potion: name, price, image, colour,
    // nutrition and, last, the amount.
    EXPECT_EQ(*Base64Encoding::Decode(Prefs::GetString("LaboratoryItems")), "Salud,60,PotionHealth,1-0.35-0.45,0.2,1");
    ASSERT_TRUE(InventoryPrize::AddToSavedInventory("Laboratory", other, 2));
    // Adding a potion that is already listed raises its amount, 1 + 1 = 2, and keeps its line's
    // place; no third line is added.
    ASSERT_TRUE(InventoryPrize::AddToSavedInventory("Laboratory", health, 1));
    // The other line names "Salud" too, and keeps its amount.
    EXPECT_EQ(*Base64Encoding::Decode(Prefs::GetString("LaboratoryItems")),
              "Salud,60,PotionHealth,1-0.35-0.45,0.2,2\nSalud Extra,80,PotionMore,1-1-1,0.5,2");
    Prefs::SetString("LaboratoryItems", "%%%");
    // "%" is not a Base64 character, so the saved inventory cannot be decoded. The call refuses
    // and leaves the text as it is, rather than replacing it with a new list.
    EXPECT_FALSE(InventoryPrize::AddToSavedInventory("Laboratory", health, 1));
    EXPECT_EQ(Prefs::GetString("LaboratoryItems"), "%%%");
}

TEST(RouletteCatalogueLoad, RefusesWheelsThatCannotBeFilledAndBadIcons) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("pofo-roulette-" + std::to_string(::getpid()));
    fs::create_directories(dir / "goals");
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    // Each call overwrites the file, and the temporary stream closes at the end of its statement,
    // so the file is complete before Load reads it. The result is the number of pieces, 0 for a
    // refused wheel, with the messages.
    auto load = [&](const std::string& pieces, const std::string& potions) {
        std::ofstream(dir / "goals/r.json") << R"({"prizePotions": [)" + potions + R"(], "pieces": [)" + pieces + "]}";
        std::vector<std::string> errors;
        RouletteCatalogue c = RouletteCatalogue::Load("goals/r.json", errors);
        return std::make_pair(c.wheelPieces.size(), errors);
    };
    const std::string potion = R"({"itemName": "Salud", "itemPrice": 60, "itemImageName": "P", "itemColor": "1-0-0", "itemNutrition": 0.2})";
    // Builds n pieces that differ in their icon, MONEY1 to MONEYn, because a repeated icon is
    // itself a reason for refusal.
    auto pieces = [](int n) {
        std::string list;
        for (int i = 1; i <= n; ++i) list += std::string(i > 1 ? "," : "") + R"({"icon": "MONEY)" + std::to_string(i) + R"(", "chance": 1})";
        return list;
    };
    const std::string eight = pieces(8), seven = pieces(7);
    EXPECT_EQ(load(eight, potion).first, 8u);
    auto [n, errors] = load(seven, potion);
    EXPECT_EQ(n, 0u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("at least 8"), std::string::npos) << errors.back();
    // Each bad piece is added to eight good ones, so a shortage cannot be the cause. In turn: an
    // unknown kind of icon, POTION2 when a single potion is listed, a chance of 0, and a second
    // MONEY1. One bad entry refuses the whole wheel.
    for (const std::string& bad : {std::string(R"({"icon": "GEM5", "chance": 1})"), std::string(R"({"icon": "POTION2", "chance": 1})"),
                                   std::string(R"({"icon": "XP5", "chance": 0})"), std::string(R"({"icon": "MONEY1", "chance": 1})")}) {
        auto [count, errs] = load(eight + "," + bad, potion);
        EXPECT_EQ(count, 0u) << bad;
        EXPECT_FALSE(errs.empty()) << bad;
    }
    // The comma in "a,b" would split the name in two once the prize is written as a
    // comma-separated inventory line. A bad potion refuses the wheel even though the eight pieces
    // are good.
    auto [withBadPotion, potionErrors] = load(eight, R"({"itemName": "a,b", "itemPrice": 1, "itemImageName": "P", "itemColor": "1-0-0", "itemNutrition": 0.2})");
    EXPECT_EQ(withBadPotion, 0u);
    ::unsetenv("POFO_CONTENT_DIR");
    fs::remove_all(dir);
    // The shipped file is valid.
    std::vector<std::string> shipped;
    // The override of the content directory has been lifted by now, so this load reads the regular
    // content.
    EXPECT_TRUE(RouletteCatalogue::Load("goals/roulette.json", shipped).usable());
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(shipped.empty()) << shipped.front();
}

}  // namespace
}  // namespace goalstest
