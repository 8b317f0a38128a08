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
#include "game/goals/GoalSubjects.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pofo::goals_ui;

namespace {

constexpr Vec2 kRow{880, 200};

AchievementUI& Row(GameObject& content, int index) {
    RectTransform& row = Place(content, "Row" + std::to_string(index), {0.5f, 1}, {0.5f, 1},
                               {0, -index * (kRow.y + AchievementsDisplay::kRowGap)}, kRow);
    auto& ui = row.gameObject().AddComponent<AchievementUI>();
    ui.panel = &PanelImage(row.gameObject(), Color::Hex(0xFFE9C9), 44.f);
    ui.panelSpr[0] = Color::Hex(0xFFE9C9);
    ui.panelSpr[1] = Color::Hex(0xCFF2C2);
    RectTransform& cup = Place(row.gameObject(), "Cup", {0, 0.5f}, {0, 0.5f}, {14, 0}, {130, 130});
    ui.cup = &ArtImage(cup.gameObject(), art::CupIcon(1));
    RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {132, -36}, {76, 76});
    ui.icon = &ArtImage(icon.gameObject(), art::GamepadIcon());
    ui.description = &TextAt(row.gameObject(), "Description", {0, 1}, {216, -18}, {430, 96}, "",
                             Ink(38.f, engine::ui::TextAnchor::MiddleLeft));
    ui.slider = &ProgressBar(row.gameObject(), {0, 0}, {216, 30}, {420, 46}, colors::Orange, &ui.sliderProgress);
    RectTransform& rewardBox = Place(row.gameObject(), "Reward", {1, 1}, {1, 1}, {-20, -16}, {200, 90});
    RectTransform& coin = Place(rewardBox.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80});
    ArtImage(coin.gameObject(), art::CoinIcon());
    ui.reward = &TextAt(rewardBox.gameObject(), "Amount", {1, 0.5f}, {0, 0}, {120, 64}, "0",
                        Ink(42.f, engine::ui::TextAnchor::MiddleRight));
    RectTransform& check = Place(row.gameObject(), "Check", {0, 0}, {0.5f, 0.5f}, {124, 40}, {70, 70});
    ui.check = &ArtImage(check.gameObject(), art::CheckIcon());
    ui.claimButton = &SmallButton(row.gameObject(), "Claim", {1, 0}, {-20, 14}, {200, 90}, colors::Green, "COBRAR", 38.f);
    AchievementUI* self = &ui;
    ui.claimButton->onClick.AddListener([self] { self->Claim(); });
    for (int level = 1; level <= 3; ++level) ui.cupsSpr.push_back(art::CupIcon(level));
    for (int p = 0; p < GoalSubjects::kPotionTypes; ++p) ui.potionsSpr.push_back(art::PotionIcon(p));
    ui.minigameIcon = art::GamepadIcon();
    ui.check->gameObject().SetActive(false);
    ui.claimButton->gameObject().SetActive(false);
    return ui;
}

}  // namespace

GameObject& BuildAchievementScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Achievements", "LOGROS", {980, 1560}, Color::Hex(0xE0A010));
    RectTransform& list = Fill(*s.card, "List");
    list.Stretch(30, 40, 30, 170);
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
    display.GenerateInstances();
    GameObject* panel = s.panel;
    CloseButton(*s.card, [panel] { panel->SetActive(false); });
    return *s.root;
}

}  // namespace pofo
