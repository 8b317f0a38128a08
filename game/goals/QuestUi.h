#pragma once
// One row of the quest screen, showing slot `questIndex` (1 to 5).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "game/goals/QuestData.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace pofo {

class QuestUi : public engine::Component {
public:
    int questIndex = 1;
    engine::ui::Image* panel = nullptr;
    engine::ui::Image* check = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* rewardIcon = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Text* sliderProgress = nullptr;
    engine::ui::Text* reward = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Button* claimButton = nullptr;
    engine::Color panelSpr[2] = {};              // 0 open, 1 claimed
    std::vector<engine::Drawing> rewardIconSpr;  // by RewardType
    std::vector<engine::Drawing> potionsSpr;     // by potion type
    engine::Drawing minigameIcon, foodIcon, emptyPotionIcon;

    // The row's quest; none for an empty slot.
    std::optional<QuestData> questData() const;
    // Redraws the row from its slot; an empty slot leaves the row as it was.
    void SetQuestUi(int progress);
    void Claim();
};

}  // namespace pofo
