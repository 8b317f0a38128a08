#pragma once
// The goals (quests, achievements, jobs) are not built yet. Their hooks already carry their
// final names so the callers are wired for good; until the goals land, every call is recorded
// here so it can be seen (console `hooks`) and tested.
#include <string>
#include <vector>

namespace pofo {

class HookCalls {
public:
    // One line per call, as written in code: "QuestTracker.AddProgressToQuest(EatFood,1,0)".
    static void Record(std::string call);
    static const std::vector<std::string>& Calls();
    static void Clear();
};

}  // namespace pofo
