#pragma once
// A job's objective for the day it was taken, and the progress towards it. The tracker's
// text ("CurrentJobTracker"): Base64 of "jobType,objective,objectiveNumber", count,
// salary paid ("1"/"0"), taken and deadline as local date-time text, joined by ",".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace pofo {

enum class JobType { Desempleado = 0, Asistente, Pizzero, Futbolista, Inversor, Obrero, Lenador, Minero };
inline constexpr int kJobTypes = 8;

// The name the player reads ("Leñador"), also the enumeration's name in messages.
std::string JobName(JobType type);

enum class JobObjective { GetMinigamePoints = 0, PlayMinigame = 1 };

struct DailyJob {
    using JobObjective = pofo::JobObjective;

    int objectiveNumber = 0;
    JobObjective objective = JobObjective::GetMinigamePoints;
    JobType jobType = JobType::Desempleado;

    DailyJob() = default;
    // The objective of `type` drawn from the date (the same kind for every job that day).
    DailyJob(JobType type, engine::DateTime date);

    int GetMinigameIndex() const { return GetMinigameIndex(jobType); }
    static int GetMinigameIndex(JobType type);
    // "Juega 7 veces en Pofo Wood", "Gana 120 puntos en Pofo Futbol".
    std::string GetDescription() const;
    std::string EncodeJob() const;
    static std::optional<DailyJob> Decode(std::string_view base64);
};

struct DailyJobTracker {
    DailyJob dailyJob;
    int count = 0;
    bool salaryPaidToday = false;
    engine::DateTime timeGenerated;
    engine::DateTime timeToGetDone;

    DailyJobTracker() = default;
    // A fresh tracker taken now: today's objective, a deadline one day away.
    explicit DailyJobTracker(JobType type);

    bool isDone() const { return count >= dailyJob.objectiveNumber; }
    std::string EncodeJob() const;
    // nullopt for text that is not a tracker (an unreadable date reads as yesterday 00:00).
    static std::optional<DailyJobTracker> Decode(std::string_view text);
};

// The framework's name for it.
using JobTracker = DailyJobTracker;

}  // namespace pofo
