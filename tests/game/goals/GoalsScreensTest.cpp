// The goals' screens as the player sees them: the rows follow the trackers, the claim
// buttons appear only when due, and a claim redraws the list.
#include <utility>
#include <vector>

#include "GoalsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PofoLevel.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/AchievementUI.h"
#include "game/goals/AchievementsDisplay.h"
#include "game/goals/CurrentJobInfo.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/GoalsScreens.h"
#include "game/goals/JobManager.h"
#include "game/goals/QuestTracker.h"
#include "game/goals/QuestUi.h"

namespace goalstest {
namespace {

// Drives the goals' screens as a player would, by scene path: Click fires a visible button's
// handler, while TextAt and Shown read back what the hierarchy displays. The trackers, the purse
// and the current job are static state shared with the screen. When a test changes a tracker
// behind the screen's back it calls RefreshUI before reading, whereas after a claim click it reads
// at once, because the claim itself redraws. The job test also needs a clock step and a frame
// before its countdown can be read.
struct ScreensFixture : GoalsFixture {
    void SetUp() override {
        GoalsFixture::SetUp();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        BuildGoalsButtons(canvas);
        Frame();
    }
    // A missing object or one without a Text gives "<missing path>", so a failed comparison names
    // the path instead of crashing on a null pointer.
    static std::string TextAt(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o && o->GetComponent<ui::Text>() ? o->GetComponent<ui::Text>()->text() : "<missing " + path + ">";
    }
    // A path that finds nothing counts as not shown, the same as an object that is inactive or
    // sits under an inactive parent.
    static bool Shown(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
    // The handler is invoked directly, without pointer input and without looking at interactable.
    // A failed ASSERT_TRUE returns from Click alone, so the calling test goes on.
    static void Click(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        o->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

TEST_F(ScreensFixture, AchievementRowsShowOnePerSubjectAndTheNextLevelAfterAClaim) {
    EXPECT_EQ(AchievementsDisplay::instance->achievementUis.size(), 32u);
    Click("Canvas/GoalsButtons/AchievementsButton");
    EXPECT_TRUE(Shown("Canvas/Achievements/Panel"));
    const std::string futbol = "Canvas/Achievements/Panel/Card/List/Content/Row11";
    EXPECT_EQ(TextAt(futbol + "/Description"), "Gana 10 puntos en Pofo Futbol");
    EXPECT_FALSE(Shown(futbol + "/Claim"));

    // 150 points against a target of 10 reads "10/10": the score is clamped to the level's target.
    AchievementTracker::SetProgressToMinigameAchievement(12, 150);
    AchievementsDisplay::instance->RefreshUI();
    EXPECT_EQ(TextAt(futbol + "/Progress"), "10/10");
    EXPECT_TRUE(Shown(futbol + "/Check"));
    const int money = EconomySystem::GetCurrentMoney();
    Click(futbol + "/Claim");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 100);
    // The claimed level keeps its row and the next one is added, so 32 rows become 33. The surplus
    // of the 150 points is not carried over, which is why level 2 starts at 0/100.
    EXPECT_EQ(AchievementsDisplay::instance->achievementUis.size(), 33u);
    // Row 11 is now the claimed level 1 and row 12 the new level 2 at 0/100.
    EXPECT_EQ(TextAt(futbol + "/Progress"), "10/10");
    EXPECT_FALSE(Shown(futbol + "/Claim"));
    const std::string next = "Canvas/Achievements/Panel/Card/List/Content/Row12";
    EXPECT_EQ(TextAt(next + "/Description"), "Gana 100 puntos en Pofo Futbol");
    EXPECT_EQ(TextAt(next + "/Progress"), "0/100");
    EXPECT_EQ(TextAt(next + "/Reward/Amount"), "1000");
}

TEST_F(ScreensFixture, QuestRowsClaimFromTheirButton) {
    Click("Canvas/GoalsButtons/QuestsButton");
    const std::string row = "Canvas/Quests/Panel/Card/Quest1";
    EXPECT_EQ(TextAt(row + "/Description"), "Toma 2 pociones");
    EXPECT_EQ(TextAt(row + "/Progress"), "0/2");
    EXPECT_FALSE(Shown(row + "/Claim"));
    // The tracker is advanced outside the screen, so the row keeps its old text until the menu is
    // refreshed.
    QuestTracker::AddProgressToQuest(QuestType::EatPotions, 2, 0);
    GameObject::Find("Canvas/Quests")->GetComponent<DailyMissionMenu>()->RefreshUI();
    EXPECT_EQ(TextAt(row + "/Progress"), "2/2");
    EXPECT_TRUE(Shown(row + "/Check"));
    const int exp = PofoLevel::GetSavedExp();
    Click(row + "/Claim");
    EXPECT_EQ(PofoLevel::GetSavedExp(), exp + 500);
    EXPECT_FALSE(Shown(row + "/Claim"));
    EXPECT_FALSE(Shown(row + "/Reward/Icon"));
    EXPECT_TRUE(QuestTracker::IsQuestClaimed(1));
}

TEST_F(ScreensFixture, TheJobTabShowsTheObjectiveTheTimerAndPaysTheSalaryOnce) {
    // 1015 experience is exactly level 50, the least a Leñador needs; with less, Apply would
    // refuse.
    Prefs::SetInt("pofoTotalExp", 1015);
    Click("Canvas/GoalsButtons/JobsButton");
    Click("Canvas/Jobs/Panel/Card/Job6/Open");
    EXPECT_TRUE(Shown("Canvas/Jobs/Panel/JobTab6Offer"));
    Click("Canvas/Jobs/Panel/JobTab6Offer/Apply");
    EXPECT_EQ(PopUp(), "NUEVO TRABAJO! | Ahora tu pofo es un Leñador | Ok");
    const std::string tab = "Canvas/Jobs/Panel/JobTab6Current";
    EXPECT_TRUE(Shown(tab));
    EXPECT_FALSE(Shown("Canvas/Jobs/Panel/JobTab6Offer"));
    // Half a second after hiring, 23:59:59.5 remain of the one-day deadline, shown in whole
    // seconds as 23:59:59.
    clock->Set(clock->Read().AddSeconds(0.5));
    Frame();
    EXPECT_EQ(TextAt(tab + "/Objective/TimeLeft"), "Debes cumplir el objetivo en 23:59:59");
    EXPECT_EQ(TextAt(tab + "/Objective/Title"), "Objetivo de hoy:");
    EXPECT_EQ(TextAt(tab + "/Objective/Text"), "Gana 85000 puntos en Pofo Wood: 0/85000");
    auto* salary = GameObject::Find(tab + "/SalaryButton")->GetComponent<ui::Button>();
    EXPECT_FALSE(salary->interactable());

    // The tracker is edited as a local copy; nothing changes for the job until
    // SetCurrentJobTracker stores it.
    auto t = *JobManager::currentJobTracker();
    t.count = 85000;
    JobManager::SetCurrentJobTracker(t);
    auto* info = GameObject::Find(tab)->GetComponent<CurrentJobInfo>();
    info->RefreshUI();
    EXPECT_EQ(TextAt(tab + "/Objective/Title"), "Objetivo completado!");
    EXPECT_TRUE(salary->interactable());
    const int money = EconomySystem::GetCurrentMoney();
    // Both calls go straight to the handler, past the button's state, so it is the handler that
    // has to refuse the second payment: 800 once, not 1600.
    info->OnSalaryButtonClick();
    info->OnSalaryButtonClick();
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 800);
    EXPECT_FALSE(salary->interactable());

    // JUGAR loads the job's game through the hook the boot fills.
    std::vector<std::pair<int, int>> played;
    // The static hook captures the local vector by reference, so it is cleared again right after
    // the click, before played goes out of scope.
    JobManager::playJobMinigame = [&](int game, int job) { played.emplace_back(game, job); };
    Click(tab + "/Play");
    JobManager::playJobMinigame = nullptr;
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{27, 6}})) << "Pofo Wood, as the Leñador";

    // Quitting asks first; "SI" leaves the job.
    HidePopUp();
    // LeaveJobBtn opens the question; the job ends through the pop-up's OkButton, which carries
    // the "SI" label here and whose click brings up the second pop-up.
    GameObject::Find("Canvas/Jobs/Panel/Card/Job6")->GetComponent<JobManager>()->LeaveJobBtn();
    EXPECT_EQ(PopUp(), "DEJAR TRABAJO? | Quieres dejar tu trabajo como Leñador? | SI");
    GameObject::Find("PopUpCanvas/PopUp/Frame/Panel/OkButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(PopUp(), "DESEMPLEADO! | Has dejado tu trabajo como Leñador | Ok");
    EXPECT_EQ(JobManager::currentJob(), 0);
    EXPECT_TRUE(Shown("Canvas/Jobs/Panel/JobTab6Offer"));
}

}  // namespace
}  // namespace goalstest
