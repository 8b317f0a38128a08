/*
 * Draws a job's objective from the date, describes it to the player and converts it to and from
 * text. A tracker wraps the job with its count, paid flag and times; its text nests the job's
 * Base64 as the first of five fields. Decoding returns nullopt on a wrong field count or a bad
 * number, but replaces unreadable times.
 */
#include "game/goals/DailyJob.h"

#include <array>
#include <vector>

#include "engine/core/WallClock.h"
#include "game/core/Base64Encoding.h"
#include "game/core/Extensions.h"
#include "game/core/TextFields.h"
#include "game/goals/DailyMissionMenu.h"
#include "game/goals/SeededRandom.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {
namespace {

// Falling back to yesterday makes an unreadable deadline one that has already passed.
engine::DateTime ReadTime(std::string_view text) {
    auto t = engine::DateTime::Parse(text);
    return t ? *t : Extensions::Yesterday(engine::WallClock::Today());
}

}  // namespace

std::string JobName(JobType type) {
    // The order must follow JobType, whose value is the index; values outside the range read as
    // "Desempleado".
    static const std::array<const char*, kJobTypes> names = {"Desempleado", "Asistente", "Pizzero", "Futbolista",
                                                             "Inversor",    "Obrero",    "Leñador", "Minero"};
    const int i = int(type);
    return i >= 0 && i < kJobTypes ? names[size_t(i)] : "Desempleado";
}

DailyJob::DailyJob(JobType type, engine::DateTime date) : jobType(type) {
    // Seeding from the date alone makes the draws repeatable: the same job on the same day gets
    // the same objective. The kind must stay the first draw and the size the second, or the
    // results change.
    SeededRandom random(DailyMissionMenu::ConvertDateToSeed(date));
    objective = JobObjective(random.Next(0, 2));
    if (objective == JobObjective::PlayMinigame) {
        objectiveNumber = random.Next(5, 11);
        return;
    }
    // A draw of 12 gives 120 points, raised to 60000 for Lenador and Minero and to 2400 for
    // Inversor. Play counts return earlier and are not scaled by job.
    objectiveNumber = 10 * random.Next(5, 21);
    if (type == JobType::Lenador || type == JobType::Minero) objectiveNumber *= 500;
    else if (type == JobType::Inversor) objectiveNumber *= 20;
}

// The result is passed to GetSceneName for the description. Jobs without a case of their own share
// index 1 with Obrero.
int DailyJob::GetMinigameIndex(JobType type) {
    switch (type) {
        case JobType::Pizzero: return 25;
        case JobType::Futbolista: return 12;
        case JobType::Inversor: return 26;
        case JobType::Obrero: return 1;
        case JobType::Lenador: return 27;
        case JobType::Minero: return 28;
        default: return 1;
    }
}

std::string DailyJob::GetDescription() const {
    const std::string name = SceneManagerUtils::GetSceneName(GetMinigameIndex());
    const std::string n = std::to_string(objectiveNumber);
    if (objective == JobObjective::PlayMinigame) return "Juega " + n + " veces en " + name;
    if (objective == JobObjective::GetMinigamePoints)
        return (jobType == JobType::Inversor ? "Gana " + n + " monedas en " : "Gana " + n + " puntos en ") + name;
    return name;
}

std::string DailyJob::EncodeJob() const {
    // Base64 has no comma in its alphabet, so the inner commas cannot disturb the tracker's own
    // comma-separated fields. A Pizzero asked to play 7 times is encoded from "2,1,7".
    return Base64Encoding::Encode(std::to_string(int(jobType)) + "," + std::to_string(int(objective)) + "," +
                                  std::to_string(objectiveNumber));
}

std::optional<DailyJob> DailyJob::Decode(std::string_view base64) {
    auto text = Base64Encoding::Decode(base64);
    if (!text) return std::nullopt;
    auto parts = SplitFields(*text, ',');
    if (parts.size() != 3) return std::nullopt;
    auto type = Extensions::ToInt(parts[0]);
    auto objective = Extensions::ToInt(parts[1]);
    auto number = Extensions::ToInt(parts[2]);
    // The ranges are checked before the casts, so a decoded job holds only declared types and
    // objectives.
    if (!type || !objective || !number || *type < 0 || *type >= kJobTypes || *objective < 0 || *objective > 1)
        return std::nullopt;
    DailyJob job;
    job.jobType = JobType(*type);
    job.objective = JobObjective(*objective);
    job.objectiveNumber = *number;
    return job;
}

DailyJobTracker::DailyJobTracker(JobType type) : dailyJob(type, engine::WallClock::Today()) {
    timeGenerated = engine::WallClock::Now();
    timeToGetDone = Extensions::Tomorrow(timeGenerated);
}

// The field order must match Decode, and the date text must contain no comma, or the count of five
// fails.
std::string DailyJobTracker::EncodeJob() const {
    return dailyJob.EncodeJob() + "," + std::to_string(count) + "," + (salaryPaidToday ? "1" : "0") + "," +
           timeGenerated.ToString() + "," + timeToGetDone.ToString();
}

std::optional<DailyJobTracker> DailyJobTracker::Decode(std::string_view text) {
    auto parts = SplitFields(text, ',');
    if (parts.size() != 5) return std::nullopt;
    auto job = DailyJob::Decode(parts[0]);
    auto count = Extensions::ToInt(parts[1]);
    if (!job || !count) return std::nullopt;
    DailyJobTracker t;
    t.dailyJob = *job;
    t.count = *count;
    // Anything other than "1" reads as unpaid.
    t.salaryPaidToday = parts[2] == "1";
    t.timeGenerated = ReadTime(parts[3]);
    t.timeToGetDone = ReadTime(parts[4]);
    return t;
}

}  // namespace pofo
