/*
 * Keeps the daily quest slots in the preferences and pays for finished ones. No tracker is held in
 * memory between calls: a change reads the slot through GetQuestTracker, alters the copy and
 * stores it with SetQuestTracker. An expired or damaged slot therefore looks empty to every
 * caller. Progress is clamped to 0 up to the target on both reading and writing, so completion
 * means having reached the target.
 */
#include "game/goals/QuestTracker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/core/PofoLevel.h"
#include "game/core/TextFields.h"
#include "game/goals/HookCalls.h"

namespace pofo {
namespace {

using engine::DateTime;
using engine::WallClock;

// An unreadable date becomes yesterday, which GetQuestTracker treats as expired, so damaged text
// needs no separate handling.
DateTime ReadDate(std::string_view text) {
    auto date = DateTime::Parse(text);
    return date ? date->Date() : Extensions::Yesterday(WallClock::Today());
}

// Takes a long long so that callers can add two ints without overflow. The inner max keeps the
// upper bound from falling below 0, since std::clamp is undefined when its bounds are reversed.
int ClampProgress(long long value, int target) { return int(std::clamp<long long>(value, 0, std::max(target, 0))); }

bool ValidSlot(int slot) { return slot >= 1 && slot <= QuestTracker::kSlots; }

}  // namespace

std::string QuestTracker::Key(int slot) { return "QUEST_" + std::to_string(slot); }

std::optional<QuestTracker> QuestTracker::GetQuestTracker(int slot) {
    if (!ValidSlot(slot)) return std::nullopt;
    const DateTime today = WallClock::Today();
    // An absent key is given a well-formed text with yesterday's date, so it goes through the same
    // checks as a stored slot and comes out empty.
    const std::string fallback = Extensions::Yesterday(today).ToShortDateString() + "@NULL@0@0";
    const std::string value = engine::Prefs::GetString(Key(slot), fallback);
    const auto fields = SplitFields(value, '@');
    if (fields.size() != 4) return std::nullopt;
    const DateTime date = ReadDate(fields[0]);
    if (date < today || fields[1] == "NULL") return std::nullopt;
    auto quest = QuestData::Parse(fields[1]);
    auto progress = Extensions::ToInt(fields[2]);
    if (!quest || !progress || (fields[3] != "0" && fields[3] != "1")) return std::nullopt;
    QuestTracker t;
    t.questData = *quest;
    t.currentProgress = ClampProgress(*progress, quest->questQuantity);
    t.questDate = date;
    t.claimed = fields[3] == "1";
    return t;
}

std::array<std::optional<QuestTracker>, QuestTracker::kSlots> QuestTracker::GetQuestTrackers() {
    std::array<std::optional<QuestTracker>, kSlots> all;
    for (int i = 0; i < kSlots; ++i) all[size_t(i)] = GetQuestTracker(i + 1);
    return all;
}

void QuestTracker::SetQuestTracker(int slot, const QuestTracker& t) {
    if (!ValidSlot(slot)) return;
    engine::Prefs::SetString(Key(slot), t.questDate.ToShortDateString() + "@" + t.questData.ToString() + "@" +
                                            std::to_string(ClampProgress(t.currentProgress, t.questData.questQuantity)) + "@" +
                                            (t.claimed ? "1" : "0"));
}

void QuestTracker::SetQuestTracker(int slot, const QuestData& quest) {
    QuestTracker t;
    t.questData = quest;
    t.questDate = WallClock::Today();
    SetQuestTracker(slot, t);
}

void QuestTracker::IncreaseQuestProgress(int slot, int amount) {
    auto t = GetQuestTracker(slot);
    if (!t) return;
    // The tracker is a copy, so the new value is lost unless it is stored again. With 240 of 250
    // done, an amount of 50 gives 250; a negative amount stops at 0.
    t->currentProgress = ClampProgress((long long)t->currentProgress + amount, t->questData.questQuantity);
    SetQuestTracker(slot, *t);
}

int QuestTracker::GetQuestProgress(int slot) {
    auto t = GetQuestTracker(slot);
    return t ? t->currentProgress : 0;
}

bool QuestTracker::IsQuestCompleted(int slot) {
    auto t = GetQuestTracker(slot);
    return t && t->currentProgress >= t->questData.questQuantity;
}

bool QuestTracker::IsQuestClaimed(int slot) {
    auto t = GetQuestTracker(slot);
    return t && t->claimed;
}

// Checks, marks and then pays. The claimed mark is stored before the payment, so a repeated call,
// even one made while paying, finds the slot claimed and returns false.
bool QuestTracker::ClaimQuest(int slot) {
    auto t = GetQuestTracker(slot);
    if (!t || t->claimed || t->currentProgress < t->questData.questQuantity) return false;
    t->claimed = true;
    SetQuestTracker(slot, *t);
    if (t->questData.rewardType == RewardType::Experience) PofoLevel::AddExp(t->questData.questRewardQuantity);
    else EconomySystem::AddMoney(t->questData.questRewardQuantity);
    return true;
}

void QuestTracker::DeleteAllQuestTrackers() {
    // Removes the slots that currently read as a quest. Expired or unreadable keys stay stored,
    // and they read as empty anyway.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (GetQuestTracker(slot)) engine::Prefs::DeleteKey(Key(slot));
}

// The call is recorded before any slot is examined, so it is logged even when no quest matches.
bool QuestTracker::AddProgressToQuest(QuestType type, int amount, int index) {
    HookCalls::Record(std::string("QuestTracker.AddProgressToQuest(") + QuestTypeName(type) + "," +
                      std::to_string(amount) + "," + std::to_string(index) + ")");
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto t = GetQuestTracker(slot);
        // The index must match as well as the type: a record quest counts for its own minigame,
        // and quests without a subject need index 0.
        if (!t || t->questData.questType != type || t->questData.questIndex != index) continue;
        if (!t->claimed) {
            t->currentProgress = ClampProgress((long long)t->currentProgress + amount, t->questData.questQuantity);
            SetQuestTracker(slot, *t);
        }
        // Stops at the first match, even a claimed one. If slots 1 and 3 hold the same quest, slot
        // 3 receives nothing, and a claimed slot 1 still returns true.
        return true;
    }
    return false;
}

DateTime QuestTracker::lastTimeRefreshed() {
    return ReadDate(engine::Prefs::GetString("QUEST_REFRESH", Extensions::Yesterday(WallClock::Today()).ToShortDateString()));
}

void QuestTracker::SetLastTimeRefreshed(DateTime date) { engine::Prefs::SetString("QUEST_REFRESH", date.ToShortDateString()); }

}  // namespace pofo
