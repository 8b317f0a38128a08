#pragma once
// The view of the job held: today's objective and its progress, the time left, and the
// salary button, enabled once the objective is met until the salary is collected.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace pofo {

class CurrentJobInfo : public engine::Component {
public:
    engine::ui::Text* timeLeftText = nullptr;
    engine::ui::Text* salaryCoinsText = nullptr;  // the salary as a plain integer
    engine::ui::Text* objectiveText = nullptr;
    engine::ui::Text* objectiveTitleText = nullptr;
    engine::ui::Button* salaryButton = nullptr;

    // "HH:MM:SS" of the time left, with total hours, "00:00:00" once past.
    static std::string TimeLeft(engine::DateTime now, engine::DateTime deadline);

    void RefreshUI();
    void OnSalaryButtonClick();

    void OnEnable() override;
    void Update() override;
};

}  // namespace pofo
