#pragma once
// The five daily quest slots, "QUEST_1" .. "QUEST_5", each "date@quest@progress@claimed".
// A slot dated before today, holding "NULL", or unreadable is empty. Progress is reported by
// feeding, potions and the minigame game-over panel through AddProgressToQuest.
#include <array>
#include <optional>

#include "engine/core/DateTime.h"
#include "game/goals/QuestData.h"

namespace pofo {

struct QuestTracker {
    QuestData questData;
    int currentProgress = 0;
    engine::DateTime questDate;
    bool claimed = false;

    static constexpr int kSlots = 5;

    // Adds `amount` to the first slot whose quest has this type and index (unless claimed).
    // Whether such a slot exists.
    static bool AddProgressToQuest(QuestType type, int amount, int index);

    static std::optional<QuestTracker> GetQuestTracker(int slot);
    static std::array<std::optional<QuestTracker>, kSlots> GetQuestTrackers();
    static void SetQuestTracker(int slot, const QuestTracker& tracker);
    // A fresh tracker of today for `quest`.
    static void SetQuestTracker(int slot, const QuestData& quest);
    static void IncreaseQuestProgress(int slot, int amount);
    static int GetQuestProgress(int slot);
    static bool IsQuestCompleted(int slot);
    static bool IsQuestClaimed(int slot);
    // Pays once: nothing for an empty, claimed or unfinished slot. Whether it paid.
    static bool ClaimQuest(int slot);
    static void DeleteAllQuestTrackers();

    // "QUEST_REFRESH"; yesterday when absent or unreadable.
    static engine::DateTime lastTimeRefreshed();
    static void SetLastTimeRefreshed(engine::DateTime date);

    static std::string Key(int slot);
};

}  // namespace pofo
