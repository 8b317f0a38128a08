#pragma once
// The achievements screen: one row per visible achievement in a scrolling list. Its rows
// are made when it is created and topped up when a claim reveals a new level.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace pofo {

class AchievementUI;

class AchievementsDisplay : public engine::Component {
public:
    static inline AchievementsDisplay* instance = nullptr;
    static constexpr float kRowGap = 20.f;

    // Builds one row under the content (the row template).
    std::function<AchievementUI&(engine::GameObject& content, int index)> achPrefab;
    engine::ui::RectTransform* contentPanel = nullptr;
    std::vector<AchievementUI*> achievementUis;
    float rowHeight = 200.f;

    void GenerateInstances();
    void CheckIfCorrectQuantity();
    void RefreshUI();

    void Awake() override;
    void OnDestroy() override;

private:
    void AddRows(size_t count);
};

}  // namespace pofo
