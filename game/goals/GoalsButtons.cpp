// The house's four goal buttons, down the left side under the needs.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/goals/AchievementsDisplay.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/DailyRewardRoulette.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Builds one button in the column and returns it so the caller can attach its click. Rows step
// down by 190 from the column's top and buttons are 150 high, leaving a gap of 40: row 3 starts at
// 570 and ends at 720, inside the column's 760.
engine::ui::Button& GoalButton(GameObject& column, const char* name, int row, Color color, const engine::Drawing& icon,
                               const char* caption) {
    RectTransform& rt = Place(column, name, {0, 1}, {0, 1}, {0, -row * 190.f}, {150, 150});
    auto& button = ArtButton(rt.gameObject(), color, "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon");
    glyph.Stretch(22, 30, 22, 14);
    ArtImage(glyph.gameObject(), icon);
    LabelStyle style;
    style.size = 32.f;
    // The caption is 190 wide on a 150 wide button and centred 6 below its bottom edge, so it
    // overhangs the button instead of covering the glyph.
    RectTransform& label = Place(rt.gameObject(), "Caption", {0.5f, 0}, {0.5f, 0.5f}, {0, -6}, {190, 50});
    Label(label.gameObject(), caption, style);
    return button;
}

}  // namespace

void BuildGoalsButtons(GameObject& canvas) {
    RectTransform& column = Place(canvas, "GoalsButtons", {0, 1}, {0, 1}, {22, -490}, {150, 760});
    GameObject& c = column.gameObject();
    auto& roulette = GoalButton(c, "RouletteButton", 0, Color::Hex(0xFF9BB8), art::RouletteButtonIcon(), "RULETA");
    auto& quests = GoalButton(c, "QuestsButton", 1, colors::Orange, art::QuestButtonIcon(), "MISIONES");
    auto& jobs = GoalButton(c, "JobsButton", 2, Color::Hex(0xC9A06B), art::JobButtonIcon(), "TRABAJOS");
    auto& achievements = GoalButton(c, "AchievementsButton", 3, Color::Hex(0xB9A6FF), art::TrophyIcon(), "LOGROS");

    // Screens lie over everything built before them, the buttons included.
    auto* wheel = BuildRouletteScreen(canvas).GetComponent<DailyRewardRoulette>();
    auto* menu = BuildQuestScreen(canvas).GetComponent<DailyMissionMenu>();
    // Jobs and achievements open by switching on their Panel child, found here by name while the
    // root stays active, so renaming that child breaks the lookup.
    engine::Transform* jobsPanel = BuildJobScreen(canvas).transform().Find("Panel");
    GameObject& achievementsRoot = BuildAchievementScreen(canvas);
    auto* display = achievementsRoot.GetComponent<AchievementsDisplay>();
    engine::Transform* achievementsPanel = achievementsRoot.transform().Find("Panel");
    // The listeners hold plain pointers into the screens, so those must live as long as the
    // buttons can be clicked.
    roulette.onClick.AddListener([wheel] { wheel->OpenPanel(); });
    quests.onClick.AddListener([menu] { menu->OpenPanel(); });
    jobs.onClick.AddListener([jobsPanel] { jobsPanel->gameObject().SetActive(true); });
    // The rows are refreshed before the panel shows, so it opens on current progress.
    achievements.onClick.AddListener([display, achievementsPanel] {
        display->RefreshUI();
        achievementsPanel->gameObject().SetActive(true);
    });
}

}  // namespace pofo
