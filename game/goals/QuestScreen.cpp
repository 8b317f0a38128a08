// The five daily quests' screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/GoalSubjects.h"
#include "game/goals/GoalsArt.h"
#include "game/goals/GoalsScreenKit.h"
#include "game/goals/GoalsScreens.h"
#include "game/goals/QuestUi.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pofo::goals_ui;

namespace {

constexpr Vec2 kRow{900, 220};

QuestUi& QuestRow(GameObject& card, int slot) {
    RectTransform& row = Place(card, "Quest" + std::to_string(slot), {0.5f, 1}, {0.5f, 1},
                               {0, -180 - (slot - 1) * (kRow.y + 24)}, kRow);
    auto& ui = row.gameObject().AddComponent<QuestUi>();
    ui.questIndex = slot;
    ui.panel = &PanelImage(row.gameObject(), Color::Hex(0xFFE9C9), 44.f);
    ui.panelSpr[0] = Color::Hex(0xFFE9C9);
    ui.panelSpr[1] = Color::Hex(0xCFF2C2);
    RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {22, 0}, {150, 150});
    ui.icon = &ArtImage(icon.gameObject(), art::GamepadIcon());
    ui.description = &TextAt(row.gameObject(), "Description", {0, 1}, {190, -24}, {470, 100}, "",
                             Ink(42.f, engine::ui::TextAnchor::MiddleLeft));
    ui.slider = &ProgressBar(row.gameObject(), {0, 0}, {190, 40}, {440, 48}, colors::Green, &ui.sliderProgress);
    RectTransform& rewardBox = Place(row.gameObject(), "Reward", {1, 1}, {1, 1}, {-22, -18}, {210, 96});
    RectTransform& rewardIcon = Place(rewardBox.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {88, 88});
    ui.rewardIcon = &ArtImage(rewardIcon.gameObject(), art::CoinIcon());
    ui.reward = &TextAt(rewardBox.gameObject(), "Amount", {1, 0.5f}, {0, 0}, {120, 70}, "0",
                        Ink(46.f, engine::ui::TextAnchor::MiddleRight));
    ui.rewardIconSpr = {art::CoinIcon(), art::ExperienceIcon()};
    for (int p = 0; p < GoalSubjects::kPotionTypes; ++p) ui.potionsSpr.push_back(art::PotionIcon(p));
    ui.minigameIcon = art::GamepadIcon();
    ui.foodIcon = art::HungerIcon();
    ui.emptyPotionIcon = art::EmptyPotionIcon();
    RectTransform& check = Place(row.gameObject(), "Check", {0, 0}, {0.5f, 0.5f}, {150, 46}, {76, 76});
    ui.check = &ArtImage(check.gameObject(), art::CheckIcon());
    ui.claimButton = &SmallButton(row.gameObject(), "Claim", {1, 0}, {-22, 16}, {210, 96}, colors::Green, "COBRAR", 40.f);
    QuestUi* self = &ui;
    ui.claimButton->onClick.AddListener([self] { self->Claim(); });
    ui.check->gameObject().SetActive(false);
    ui.claimButton->gameObject().SetActive(false);
    return ui;
}

}  // namespace

GameObject& BuildQuestScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Quests", "MISIONES DIARIAS", {980, 1500}, Color::Hex(0xFF8A3A));
    auto& menu = s.root->AddComponent<DailyMissionMenu>();
    menu.panel = s.panel;
    for (int slot = 1; slot <= 5; ++slot) menu.questUis.push_back(&QuestRow(*s.card, slot));
    TextAt(*s.card, "Footer", {0.5f, 0}, {0, 56}, {860, 60}, "Nuevas misiones cada dia", Ink(38.f));
    GameObject* panel = s.panel;
    CloseButton(*s.card, [panel] { panel->SetActive(false); });
    return *s.root;
}

}  // namespace pofo
