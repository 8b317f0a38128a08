/*
 * Keeps each achievement's progress as one text value in Prefs and rewrites it on every change;
 * nothing is cached here, so each query parses the store again. Reads go through ReadValue and one
 * of the two GetAchievementTracker overloads, writes through SetAchievementTracker, and both
 * directions limit progress to the target. The gameplay hooks reach a level through the visible
 * list and ChangeVisible, while the calls taking an id act on that achievement directly. Reaching
 * the target pays nothing by itself: ClaimAchievement has to be called afterwards.
 */
#include "game/goals/AchievementTracker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/goals/HookCalls.h"

namespace pofo {
namespace {

using Type = AchievementData::AchievementType;

struct Stored {
    // The achievement's text form, or "NULL" when the key has not been written yet.
    std::string text;  // field 1
    int progress = 0;
    bool claimed = false;
};

// nullopt when the value is not three "@" fields with a number in the middle.
std::optional<Stored> ReadValue(const std::string& id) {
    // The default has the same three fields as a saved value, so a missing key parses normally and
    // is recognised later by its "NULL" text. "X@7@1" puts a at 1 and b at 3, giving text "X",
    // progress 7 and claimed. A third "@" rejects the value, so the text form must not contain
    // one.
    const std::string value = engine::Prefs::GetString(AchievementTracker::Key(id), "NULL@0@0");
    const size_t a = value.find('@');
    const size_t b = a == std::string::npos ? a : value.find('@', a + 1);
    if (b == std::string::npos || value.find('@', b + 1) != std::string::npos) return std::nullopt;
    auto progress = Extensions::ToInt(std::string_view(value).substr(a + 1, b - a - 1));
    if (!progress) return std::nullopt;
    return Stored{value.substr(0, a), *progress, value.substr(b + 1) == "1"};
}

// Takes a long long so callers can add two ints without overflow before the result is limited. A
// negative target counts as 0, because std::clamp needs its lower bound not to exceed the upper
// one. With target 10, 12 becomes 10 and -3 becomes 0.
int Clamp(long long v, int target) { return int(std::clamp<long long>(v, 0, std::max(target, 0))); }

std::optional<AchievementTracker> Find(const std::vector<AchievementTracker>& list, Type type, int index, int level) {
    for (const auto& t : list)
        if (t.achievementData.achievementType == type && t.achievementData.achievementIndex == index &&
            t.achievementData.level() == level)
            return t;
    return std::nullopt;
}

// `change` maps the old progress to the new one. The result tells whether the level is visible,
// not whether anything was written: a claimed level is left alone yet gives true, which lets the
// potion and minigame loops step past it.
template <class Change>
bool ChangeVisible(Type type, int index, int level, Change change) {
    auto t = Find(AchievementTracker::GetAvailableAchievementTrackers(), type, index, level);
    if (!t) return false;
    if (!t->claimed) {
        t->currentProgress = Clamp(change((long long)t->currentProgress), t->achievementData.achievementQuantity);
        AchievementTracker::SetAchievementTracker(*t);
    }
    return true;
}

}  // namespace

// The caller's data sets the target here; the stored text is only compared with "NULL". An absent
// entry is saved at once with zero progress.
std::optional<AchievementTracker> AchievementTracker::GetAchievementTracker(const AchievementData& data) {
    auto stored = ReadValue(data.GetAchID());
    if (stored && stored->text == "NULL") {
        AchievementTracker fresh{data, 0, false};
        SetAchievementTracker(fresh);
        return fresh;
    }
    if (!stored) {
        engine::Log::Error("Error loading achievement tracker: unreadable value of " + Key(data.GetAchID()));
        return std::nullopt;
    }
    return AchievementTracker{data, Clamp(stored->progress, data.achievementQuantity), stored->claimed};
}

// Here the stored text rebuilds the data, so the target saved with the entry applies. With no
// entry yet, the id itself is parsed as the text form, and nothing is written until a setter runs.
std::optional<AchievementTracker> AchievementTracker::GetAchievementTracker(const std::string& id) {
    auto stored = ReadValue(id);
    if (!stored) {
        engine::Log::Error("Error loading achievement tracker: unreadable value of " + Key(id));
        return std::nullopt;
    }
    std::string error;
    auto data = AchievementData::FromText(stored->text == "NULL" ? id : stored->text, &error);
    if (!data) {
        engine::Log::Error("Error loading achievement tracker: " + error);
        return std::nullopt;
    }
    return AchievementTracker{*data, Clamp(stored->progress, data->achievementQuantity), stored->claimed};
}

void AchievementTracker::SetAchievementTracker(const AchievementTracker& t) {
    const AchievementData& d = t.achievementData;
    engine::Prefs::SetString(Key(d.GetAchID()), d.ToString() + "@" +
                                                    std::to_string(Clamp(t.currentProgress, d.achievementQuantity)) + "@" +
                                                    (t.claimed ? "1" : "0"));
}

// Relies on the catalogue listing a subject's levels side by side in rising order, because each
// entry is compared only with the one before it. With level 1 claimed and level 2 open, level 3 is
// hidden; a new type or index starts visible again.
std::vector<AchievementTracker> AchievementTracker::GetAvailableAchievementTrackers() {
    std::vector<AchievementTracker> visible;
    // The subject walked last and whether its latest level lets the next one show.
    int lastType = -1, lastIndex = -1;
    bool lastClaimed = true;
    for (const AchievementData& data : AchievementData::GenerateAllAchievements()) {
        // Read before the hidden test, so that hidden levels get their initial entry too.
        auto t = GetAchievementTracker(data);
        const bool sameSubject = int(data.achievementType) == lastType && data.achievementIndex == lastIndex;
        const bool hidden = sameSubject && !lastClaimed;
        lastType = int(data.achievementType);
        lastIndex = data.achievementIndex;
        // Skipping leaves lastClaimed false, so one open level hides all the higher ones of its
        // subject.
        if (hidden) continue;
        lastClaimed = t && t->claimed;
        if (t) visible.push_back(*t);
    }
    return visible;
}

// Looks at neither visibility nor the claimed flag, unlike ChangeVisible. An unreadable entry is
// left as it is.
void AchievementTracker::IncreaseAchievementProgress(const std::string& id, int amount) {
    auto t = GetAchievementTracker(id);
    if (!t) return;
    t->currentProgress = Clamp((long long)t->currentProgress + amount, t->achievementData.achievementQuantity);
    SetAchievementTracker(*t);
}

void AchievementTracker::SetAchievementProgress(const std::string& id, int progress) {
    auto t = GetAchievementTracker(id);
    if (!t) return;
    t->currentProgress = Clamp(progress, t->achievementData.achievementQuantity);
    SetAchievementTracker(*t);
}

int AchievementTracker::GetAchievementProgress(const std::string& id) {
    auto t = GetAchievementTracker(id);
    return t ? t->currentProgress : 0;
}

// Stays true after the claim, since claiming keeps the progress.
bool AchievementTracker::IsAchievementCompleted(const std::string& id) {
    auto t = GetAchievementTracker(id);
    return t && t->currentProgress >= t->achievementData.achievementQuantity;
}

bool AchievementTracker::IsAchievementClaimed(const std::string& id) {
    auto t = GetAchievementTracker(id);
    return t && t->claimed;
}

bool AchievementTracker::ClaimAchievement(const std::string& id) {
    auto t = GetAchievementTracker(id);
    if (!t || t->claimed || t->currentProgress < t->achievementData.achievementQuantity) return false;
    t->claimed = true;
    // Saved before the money is added, so a repeated call finds the flag set and pays nothing.
    SetAchievementTracker(*t);
    EconomySystem::AddMoney(t->achievementData.achievementRewardQuantity);
    return true;
}

bool AchievementTracker::AddProgressToAchievement(Type type, int index, int level, int amount) {
    return ChangeVisible(type, index, level, [amount](long long p) { return p + amount; });
}

bool AchievementTracker::SetProgressToAchievement(Type type, int index, int level, int amount) {
    return ChangeVisible(type, index, level, [amount](long long) { return (long long)amount; });
}

void AchievementTracker::AddProgressToPotionAchievement(int potionType, int amount) {
    HookCalls::Record("AchievementTracker.AddProgressToPotionAchievement(" + std::to_string(potionType) + "," +
                      std::to_string(amount) + ")");
    // With level 1 claimed and level 2 open, level 1 gives true unchanged, level 2 takes the
    // amount, and level 3 is hidden and ends the loop.
    for (int level = 1; level <= 3; ++level)
        if (!AddProgressToAchievement(Type::EatSpecificPotion, potionType, level, amount)) break;
}

void AchievementTracker::SetProgressToMinigameAchievement(int minigameId, int score) {
    HookCalls::Record("AchievementTracker.SetProgressToMinigameAchievement(" + std::to_string(minigameId) + "," +
                      std::to_string(score) + ")");
    for (int level = 1; level <= 3; ++level)
        if (!SetProgressToAchievement(Type::GetMinigameRecord, minigameId, level, score)) break;
}

void AchievementTracker::DeleteAchievement(const AchievementTracker& t) {
    engine::Prefs::DeleteKey(Key(t.achievementData.GetAchID()));
}

// Covers the keys of the current catalogue; the next read of each starts again at zero, unclaimed.
void AchievementTracker::DeleteAllAchievements() {
    for (const AchievementData& d : AchievementData::GenerateAllAchievements()) engine::Prefs::DeleteKey(Key(d.GetAchID()));
}

}  // namespace pofo
