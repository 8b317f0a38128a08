/*
 * Declares a row whose widgets are plain pointers filled in from outside, plus the colours and
 * drawings it picks from by state, level and potion type. The id links the row to its stored
 * progress.
 */
#pragma once
// One row of the achievements list.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "game/goals/AchievementData.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace pofo {

class AchievementsDisplay;

class AchievementUI : public engine::Component {
public:
    // Empty until the first SetAchievementUi with a non-empty id.
    std::string achievementID;
    // The widget pointers may stay null; filling the row skips those that are missing.
    engine::ui::Image* panel = nullptr;
    engine::ui::Image* cup = nullptr;
    engine::ui::Image* check = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Text* sliderProgress = nullptr;
    engine::ui::Text* reward = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Button* claimButton = nullptr;
    // Tints applied to the panel image, not drawings.
    engine::Color panelSpr[2] = {};           // 0 open, 1 claimed
    std::vector<engine::Drawing> cupsSpr;     // level 1 first
    std::vector<engine::Drawing> potionsSpr;  // by potion type
    engine::Drawing minigameIcon;
    AchievementsDisplay* display = nullptr;   // refreshed after a claim

    // Reads the store on each call; nullopt when the entry cannot be read.
    std::optional<AchievementData> achievementData() const;
    void SetAchievementUi(const std::string& id, int progress);
    void Claim();
};

}  // namespace pofo
