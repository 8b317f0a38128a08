#pragma once
namespace pofo {
// roulette, quests, quest, job, achievements, achievement.
void RegisterGoalsConsoleCommands();
}  // namespace pofo
