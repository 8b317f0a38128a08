#pragma once
// The quest screen, and the day's quests: five quests that are a pure function of the date,
// so every device has the same ones without a server. Its object stays active in the house
// (the screen itself is `panel`) so that the once-a-second check refills the slots after
// midnight.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "game/goals/QuestData.h"

namespace engine {
class GameObject;
}

namespace pofo {

class QuestUi;

class DailyMissionMenu : public engine::Component {
public:
    // Rejected draws before the fixed fallback takes over; the draws accept within a few
    // tries, the bound only keeps a bad seed from hanging the house.
    static constexpr int kMaxDraws = 1000;
    static constexpr int32_t kSeedStep = 123987;

    std::vector<QuestUi*> questUis;  // slot order
    engine::GameObject* panel = nullptr;
    float timer = 0.f;

    static int32_t ConvertDateToSeed(engine::DateTime date);
    static std::array<QuestData, 5> GetQuestsOfTheDay(engine::DateTime date);
    static QuestData GetRandomQuestNoRepetition(int32_t seed, const std::vector<QuestData>& earlier);
    // Fills every empty slot with today's quest; the screen is redrawn when asked.
    void RefreshTrackers(bool refreshScreen);
    // The same without a screen (console, tests).
    static void FillEmptySlots();
    void RefreshUI();
    void OpenPanel();

    void Awake() override;
    void Update() override;
};

}  // namespace pofo
