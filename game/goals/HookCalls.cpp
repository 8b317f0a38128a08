#include "game/goals/HookCalls.h"

#include "engine/core/Log.h"

namespace pofo {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> calls;
    return calls;
}
// A long session must not grow the record without end; the newest calls are what matter.
constexpr std::size_t kKept = 256;
}  // namespace

void HookCalls::Record(std::string call) {
    engine::Log::Info("hook: " + call);
    auto& calls = List();
    if (calls.size() >= kKept) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

const std::vector<std::string>& HookCalls::Calls() { return List(); }

void HookCalls::Clear() { List().clear(); }

}  // namespace pofo
