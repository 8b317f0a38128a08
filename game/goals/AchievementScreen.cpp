// The achievements screen: the visible achievements with their cups, in a scrolling list.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/art/Icons.h"
#include "game/goals/AchievementUI.h"
#include "game/goals/AchievementsDisplay.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pofo::goals_ui;

namespace {

// Used both to place the rows and as the display's rowHeight, so the two stay in agreement.
constexpr Vec2 kRow{880, 200};

// Builds one row and serves as the display's row factory. Rows hang from the top centre of the
// content, each index one row height plus the gap further down, so row 2 sits 400 plus two gaps
// below the first.
AchievementUI& Row(GameObject& content, int index) {
    RectTransform& row = Place(content, "Row" + std::to_string(index), {0.5f, 1}, {0.5f, 1},
                               {0, -index * (kRow.y + AchievementsDisplay::kRowGap)}, kRow);
    auto& ui = row.gameObject().AddComponent<AchievementUI>();
    RowLayout layout;
    layout.textLeft = 216;
    layout.textSize = 38;
    layout.barColor = colors::Orange;
    layout.checkAt = {58, 44};
    const RowParts parts = GoalRow(row.gameObject(), layout);
    // Must come before the listener below, which uses claimButton without a null test.
    AttachRow(ui, parts);
    RectTransform& cup = Place(row.gameObject(), "Cup", {0, 0.5f}, {0, 0.5f}, {14, 0}, {130, 130});
    ui.cup = &ArtImage(cup.gameObject(), art::CupIcon(1));
    RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {132, -36}, {76, 76});
    ui.icon = &ArtImage(icon.gameObject(), art::GamepadIcon());
    // The cup of level 1 lands at index 0, so a lookup by level has to subtract one.
    for (int level = 1; level <= 3; ++level) ui.cupsSpr.push_back(art::CupIcon(level));
    ui.potionsSpr = PotionPictures();
    ui.minigameIcon = art::GamepadIcon();
    AchievementUI* self = &ui;
    ui.claimButton->onClick.AddListener([self] { self->Claim(); });
    return ui;
}

}  // namespace

GameObject& BuildAchievementScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Achievements", "LOGROS", {980, 1560}, Color::Hex(0xE0A010));
    RectTransform& list = Fill(*s.card, "List");
    list.Stretch(30, 40, 30, 170);
    // Gives the mask a graphic to work with, at zero alpha so that it does not show.
    SolidImage(list.gameObject(), Color{1, 1, 1, 0});
    list.gameObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    auto& scroll = list.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = Place(list.gameObject(), "Content", {0.5f, 1}, {0.5f, 1}, {0, -10}, {kRow.x, 0});
    scroll.SetContent(&content);
    auto& display = s.root->AddComponent<AchievementsDisplay>();
    display.rowHeight = kRow.y;
    display.contentPanel = &content;
    display.achPrefab = Row;
    // Comes after the height, the content and the factory are set, because the rows are made from
    // them.
    display.GenerateInstances();
    // Copied out because s is a local and is gone by the time the button is pressed.
    GameObject* panel = s.panel;
    // Closing only deactivates the panel, so the root and the rows built here stay in place for
    // the next opening.
    CloseButton(*s.card, [panel] { panel->SetActive(false); });
    return *s.root;
}

}  // namespace pofo
