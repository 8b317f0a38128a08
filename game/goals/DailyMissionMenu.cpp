/*
 * Picks five quests from the date, stores them in empty slots and shows them. The choice depends
 * only on the date, so running it again on the same day gives the same five and a single empty
 * slot can be refilled with its own quest. Awake fills the slots, and Update checks about once a
 * second whether the day has changed. The interface reads progress back from QuestTracker rather
 * than from the generated list.
 */
#include "game/goals/DailyMissionMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/goals/GoalSubjects.h"
#include "game/goals/QuestTracker.h"
#include "game/goals/QuestUi.h"
#include "game/goals/SeededRandom.h"

namespace pofo {
namespace {

// Refuses an exact repeat of type and index, and a third quest of one type.
bool Accepts(const QuestData& q, const std::vector<QuestData>& earlier) {
    int sameType = 0;
    for (const QuestData& e : earlier) {
        if (e.questType != q.questType) continue;
        if (e.questIndex == q.questIndex) return false;
        ++sameType;
    }
    return sameType < 2;
}

// The first acceptable quest in a fixed order of kinds and subjects, keeping the reward
// type and size of `drawn`.
QuestData Fallback(const QuestData& drawn, int b, const std::vector<QuestData>& earlier) {
    std::vector<QuestData> candidates = {QuestData::Make(QuestType::EatFood, drawn.rewardType, b, 0),
                                         QuestData::Make(QuestType::EatPotions, drawn.rewardType, b, 0)};
    for (int id : GoalSubjects::kMinigames)
        candidates.push_back(QuestData::Make(QuestType::GetMinigameRecord, drawn.rewardType, b, id));
    for (int p = 0; p < GoalSubjects::kPotionTypes; ++p)
        candidates.push_back(QuestData::Make(QuestType::EatSpecificPotion, drawn.rewardType, b, p));
    for (const QuestData& c : candidates)
        if (Accepts(c, earlier)) return c;
    return drawn;  // more earlier quests than there are kinds: nothing is left to avoid
}

// Reverses the reward calculation so that Fallback can build a quest of similar size. The reward
// is divided by the kind's factor (1, 5 or 27) times 20 for Experience or 10 otherwise: 300
// Experience for EatPotions gives 300 / 100 = 3.
int BaseOf(const QuestData& q) {
    // The target gives the base back for food quests; for the others the reward does.
    const int perBase = q.rewardType == RewardType::Experience ? 20 : 10;
    switch (q.questType) {
        case QuestType::EatFood: return q.questRewardQuantity / perBase;
        case QuestType::GetMinigameRecord:
        case QuestType::EatPotions: return q.questRewardQuantity / (5 * perBase);
        case QuestType::EatSpecificPotion: return q.questRewardQuantity / (27 * perBase);
    }
    return 1;
}

}  // namespace

// March 15, 2024 gives 2024031500 - 2000000000 = 24031500. The unsigned arithmetic wraps for years
// before 2000, and the cast then gives a negative seed. Consecutive days of a month lie 100 apart,
// so the five starting seeds, d to d + 4, do not overlap.
int32_t DailyMissionMenu::ConvertDateToSeed(engine::DateTime date) {
    const uint32_t v = uint32_t(date.Year()) * 1000000u + uint32_t(date.Month()) * 10000u + uint32_t(date.Day()) * 100u -
                       2000000000u;
    return int32_t(v);
}

// Each refused quest moves the seed on by a fixed step, which keeps the redraws repeatable. The
// loop is bounded; after the last refusal, the newest draw supplies only the reward type and size
// for Fallback.
QuestData DailyMissionMenu::GetRandomQuestNoRepetition(int32_t seed, const std::vector<QuestData>& earlier) {
    QuestData q = QuestData::GenerateRandomQuest(seed);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (Accepts(q, earlier)) return q;
        seed = SeededRandom::WrapAdd(seed, kSeedStep);
        q = QuestData::GenerateRandomQuest(seed);
    }
    return Fallback(q, BaseOf(q), earlier);
}

std::array<QuestData, 5> DailyMissionMenu::GetQuestsOfTheDay(engine::DateTime date) {
    const int32_t d = ConvertDateToSeed(date);
    std::vector<QuestData> quests;
    // Order matters: each quest is tested against those already chosen, so a later slot depends on
    // all the earlier ones.
    for (int i = 0; i < 5; ++i) quests.push_back(GetRandomQuestNoRepetition(SeededRandom::WrapAdd(d, i), quests));
    return {quests[0], quests[1], quests[2], quests[3], quests[4]};
}

void DailyMissionMenu::FillEmptySlots() {
    const engine::DateTime today = engine::WallClock::Today();
    const auto quests = GetQuestsOfTheDay(today);
    for (int i = 0; i < QuestTracker::kSlots; ++i) {
        // Slots count from 1 in the store and from 0 in the list. Occupied slots keep their quest,
        // and the refresh date is written only when a slot is filled.
        if (QuestTracker::GetQuestTracker(i + 1)) continue;
        QuestTracker::SetLastTimeRefreshed(today);
        QuestTracker::SetQuestTracker(i + 1, quests[size_t(i)]);
    }
}

void DailyMissionMenu::RefreshTrackers(bool refreshScreen) {
    FillEmptySlots();
    if (refreshScreen) RefreshUI();
}

void DailyMissionMenu::RefreshUI() {
    for (size_t i = 0; i < questUis.size(); ++i)
        if (questUis[i]) questUis[i]->SetQuestUi(QuestTracker::GetQuestProgress(int(i) + 1));
}

void DailyMissionMenu::OpenPanel() {
    // Fills the rows before the panel is shown, so it opens with current progress.
    RefreshUI();
    if (panel) panel->SetActive(true);
}

// The interface is left alone here because OpenPanel refreshes it before showing.
void DailyMissionMenu::Awake() { RefreshTrackers(false); }

void DailyMissionMenu::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 1.f) return;
    timer = 0.f;
    // Catches a change of day while the game is running, and updates the rows as well since the
    // panel may be open.
    if (QuestTracker::lastTimeRefreshed() < engine::WallClock::Today()) RefreshTrackers(true);
}

}  // namespace pofo
