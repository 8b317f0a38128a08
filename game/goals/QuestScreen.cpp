// The five daily quests' screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/goals/DailyMissionMenu.h"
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

constexpr Vec2 kQuestRow{900, 220};

// Builds the row for one slot and wires its QuestUi. Rows are 244 apart, so slot 5 starts at 180 +
// 4 * 244 = 1156 and ends at 1376 of the card's 1500, above the footer.
QuestUi& QuestRow(GameObject& card, int slot) {
    RectTransform& row = Place(card, "Quest" + std::to_string(slot), {0.5f, 1}, {0.5f, 1},
                               {0, -180 - (slot - 1) * (kQuestRow.y + 24)}, kQuestRow);
    auto& ui = row.gameObject().AddComponent<QuestUi>();
    ui.questIndex = slot;
    const RowParts parts = GoalRow(row.gameObject(), RowLayout{});
    // Must come before the listener is added below, because claimButton is null in a new QuestUi.
    AttachRow(ui, parts);
    ui.rewardIcon = parts.rewardIcon;
    RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {22, 0}, {150, 150});
    // A starting picture; SetQuestUi replaces it according to the quest's kind.
    ui.icon = &ArtImage(icon.gameObject(), art::GamepadIcon());
    // The order follows RewardType, coins at 0 and experience at 1, because the row uses the enum
    // value as the index.
    ui.rewardIconSpr = {art::CoinIcon(), art::ExperienceIcon()};
    ui.potionsSpr = PotionPictures();
    ui.minigameIcon = art::GamepadIcon();
    ui.foodIcon = art::HungerIcon();
    ui.emptyPotionIcon = art::EmptyPotionIcon();
    QuestUi* self = &ui;
    ui.claimButton->onClick.AddListener([self] { self->Claim(); });
    return ui;
}

}  // namespace

GameObject& BuildQuestScreen(GameObject& canvas) {
    Screen s = MakeScreen(canvas, "Quests", "MISIONES DIARIAS", {980, 1500}, Color::Hex(0xFF8A3A));
    auto& menu = s.root->AddComponent<DailyMissionMenu>();
    menu.panel = s.panel;
    // Slots count from 1, while the menu's list counts from 0, so slot 1 is questUis[0].
    for (int slot = 1; slot <= 5; ++slot) menu.questUis.push_back(&QuestRow(*s.card, slot));
    TextAt(*s.card, "Footer", {0.5f, 0}, {0, 56}, {860, 60}, "Nuevas misiones cada dia", Ink(38.f));
    GameObject* panel = s.panel;
    CloseButton(*s.card, [panel] { panel->SetActive(false); });
    return *s.root;
}

}  // namespace pofo
