/*
 * Lets the console inspect and drive the roulette, quests, jobs and achievements. Each handler
 * checks its arguments, calls the same static functions or scene components as the game, and
 * returns text; wrong usage or a missing roulette ends in a ConsoleError instead. No state is kept
 * here: reports are read afresh on each call, so a command that changes something can answer with
 * the resulting state. Roulette commands need the component in the scene, while quests, jobs and
 * achievements go through static calls.
 */
#include "game/goals/GoalsConsole.h"

#include <string>

#include "engine/automation/Console.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "game/core/EconomySystem.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/CurrentJobInfo.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/DailyRewardRoulette.h"
#include "game/goals/JobManager.h"
#include "game/goals/PickerWheel.h"
#include "game/goals/QuestTracker.h"

namespace pofo {
namespace {

using engine::Console;
using engine::ConsoleError;

// Turns a missing roulette into a console error, so callers can use the reference without a null
// check.
DailyRewardRoulette& Roulette() {
    if (!DailyRewardRoulette::instance) throw ConsoleError("no roulette in this scene");
    return *DailyRewardRoulette::instance;
}

std::string RouletteState() {
    DailyRewardRoulette& r = Roulette();
    const WinnerState s = r.winnerPiece();
    // The piece reads "none" while no winner is set, and open is 1 only if the panel and all its
    // parents are active.
    return "state=" + r.StateName() + " piece=" + (s.piece ? s.piece->iconName : "none") +
           " tickets=" + std::to_string(EconomySystem::GetCurrentTickets()) +
           " shownToday=" + (DailyRewardRoulette::hasShownForTheDay() ? "1" : "0") +
           " ticketGiven=" + (DailyRewardRoulette::hasGivenTicketForTheDay() ? "1" : "0") +
           " open=" + (r.panel && r.panel->activeInHierarchy() ? "1" : "0");
}

std::string RouletteCmd(const Console::Args& a) {
    if (a.empty()) return RouletteState();
    // Icon names come out in list order, which is also their order around the disc; without a
    // wheel the answer is empty.
    if (a.size() == 1 && a[0] == "pieces") {
        std::string out;
        if (Roulette().pickerWheel)
            for (const auto& p : Roulette().pickerWheel->wheelPieces()) out += (out.empty() ? "" : " ") + p.iconName;
        return out;
    }
    if (a.size() == 1 && a[0] == "open") {
        Roulette().OpenPanel();
        return RouletteState();
    }
    throw ConsoleError("usage: roulette [pieces|open]");
}

// Drops the time of day, so any time on one date gives the same seed and quests.
engine::DateTime DateArg(const std::string& text) {
    auto d = engine::DateTime::Parse(text);
    if (!d) throw ConsoleError("not a date: '" + text + "' (yyyy-MM-dd)");
    return d->Date();
}

// The seed and for forms work from the given date alone; only the bare command reads the stored
// slots.
std::string Quests(const Console::Args& a) {
    if (a.size() == 2 && a[0] == "seed") return std::to_string(DailyMissionMenu::ConvertDateToSeed(DateArg(a[1])));
    if (a.size() == 2 && a[0] == "for") {
        std::string out;
        for (const QuestData& q : DailyMissionMenu::GetQuestsOfTheDay(DateArg(a[1])))
            out += (out.empty() ? "" : "\n") + q.ToString();
        return out;
    }
    if (!a.empty()) throw ConsoleError("usage: quests [for DATE|seed DATE]");
    std::string out;
    // Slots count from 1, and the newline goes before every slot but the first, so the text has no
    // trailing break. A slot with 2 of 5 done reads like "1: text 2/5 reward=10 Coins claimed=0".
    for (int slot = 1; slot <= QuestTracker::kSlots; ++slot) {
        auto t = QuestTracker::GetQuestTracker(slot);
        out += (slot > 1 ? "\n" : "") + std::to_string(slot) + ": ";
        if (!t) {
            out += "empty";
            continue;
        }
        const QuestData& q = t->questData;
        out += q.questDescription + " " + std::to_string(t->currentProgress) + "/" + std::to_string(q.questQuantity) +
               " reward=" + std::to_string(q.questRewardQuantity) +
               (q.rewardType == RewardType::Experience ? " Experience" : " Coins") + " claimed=" + (t->claimed ? "1" : "0");
    }
    return out;
}

std::string Quest(const Console::Args& a) {
    if (a.size() != 2 || a[0] != "claim") throw ConsoleError("usage: quest claim SLOT");
    const int slot = engine::ParseIntArg(a[1]);
    if (slot < 1 || slot > QuestTracker::kSlots) throw ConsoleError("slots are 1 to 5");
    // "nothing" covers an empty, unfinished or already claimed slot alike.
    return QuestTracker::ClaimQuest(slot) ? "paid" : "nothing";
}

std::string JobState() {
    const int job = JobManager::currentJob();
    auto t = JobManager::currentJobTracker();
    // Both checks are needed: the job number is read first, and reading an unreadable tracker then
    // deletes both keys, leaving a nonzero number with no tracker.
    if (job == 0 || !t) return "job=Desempleado";
    return "job=" + JobName(JobType(job)) + " objective=" + t->dailyJob.GetDescription() + " count=" +
           std::to_string(t->count) + "/" + std::to_string(t->dailyJob.objectiveNumber) +
           " paid=" + (t->salaryPaidToday ? "1" : "0") + " deadline=" + t->timeToGetDone.ToIso() +
           " left=" + CurrentJobInfo::TimeLeft(engine::WallClock::Now(), t->timeToGetDone);
}

std::string Job(const Console::Args& a) {
    if (a.empty()) return JobState();
    if (a.size() == 2 && a[0] == "apply") {
        const int n = engine::ParseIntArg(a[1]);
        // The upper bound is exclusive, and 0 is refused because it means no job, so this command
        // cannot be used to quit.
        if (n < 1 || n >= kJobTypes) throw ConsoleError("jobs are 1 to 7");
        // A card in the scene is preferred because its ApplyJob also opens the job's tab; without
        // one, the static Apply still does the hiring. The returned state shows whether the job
        // changed.
        for (JobManager* card : JobManager::cards())
            if (int(card->jobType) == n) {
                card->ApplyJob();
                return JobState();
            }
        JobManager::Apply(JobType(n));
        return JobState();
    }
    if (a.size() == 2 && a[0] == "count") {
        auto t = JobManager::currentJobTracker();
        if (!t) throw ConsoleError("no job");
        t->count = engine::ParseIntArg(a[1]);
        // The tracker is a copy, so the new count takes effect only once it is stored back.
        JobManager::SetCurrentJobTracker(*t);
        return JobState();
    }
    throw ConsoleError("usage: job [apply N | count N]");
}

std::string Achievements(const Console::Args& a) {
    if (!a.empty()) throw ConsoleError("usage: achievements");
    std::string out;
    for (const auto& t : AchievementTracker::GetAvailableAchievementTrackers())
        out += (out.empty() ? "" : "\n") + t.achievementData.GetAchID() + " " + t.achievementData.achievementDescription +
               " " + std::to_string(t.currentProgress) + "/" + std::to_string(t.achievementData.achievementQuantity) +
               " claimed=" + (t.claimed ? "1" : "0");
    return out;
}

// The ID is the text that the achievements command prints first on each line.
std::string Achievement(const Console::Args& a) {
    if (a.size() != 2 || a[0] != "claim") throw ConsoleError("usage: achievement claim ID");
    return AchievementTracker::ClaimAchievement(a[1]) ? "paid" : "nothing";
}

}  // namespace

// The usage strings here are repeated in the handlers' errors, so change both together.
void RegisterGoalsConsoleCommands() {
    Console::Register("roulette", "[pieces|open]", RouletteCmd);
    Console::Register("quests", "[for DATE | seed DATE]", Quests);
    Console::Register("quest", "claim SLOT", Quest);
    Console::Register("job", "[apply N | count N]", Job);
    Console::Register("achievements", "", Achievements);
    Console::Register("achievement", "claim ID", Achievement);
}

}  // namespace pofo
