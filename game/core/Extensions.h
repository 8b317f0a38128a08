#pragma once
// Small shared helpers of the game layer.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {
class Component;
}

namespace pofo {

class Extensions {
public:
    // Runs `action` after `seconds` of game clock if `owner` is still active then. The wait
    // is a routine of `owner`, so it also ends when the owner is disabled.
    static void DelayedAction(engine::Component* owner, float seconds, std::function<void()> action);
    static void ExecuteInNextFrame(engine::Component* owner, std::function<void()> action);
    static void ExecuteInEndOfFrame(engine::Component* owner, std::function<void()> action);

    // Invariant-culture float text: "0.5", "1E-05"; the shortest text that reads back exactly.
    static std::string ParseToString(float value);
    // nullopt when the text is not an invariant-culture number.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ToInt(std::string_view text);

    static engine::DateTime Yesterday(engine::DateTime d) { return d.AddDays(-1); }
    static engine::DateTime Tomorrow(engine::DateTime d) { return d.AddDays(1); }

    // The first `maxLength` UTF-16 code units of `text`; a character is never split.
    static std::string Truncate(std::string_view text, int maxLength);
    static int Utf16Length(std::string_view text);

    // A potion type's display name and its article ("el " / "la "); "NOT DEFINED" and ""
    // outside the 13 types.
    static std::string GetPotionName(int potionType);
    static std::string GetPotionNameGender(int potionType);

    template <class T>
    static bool TryAdd(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }
};

}  // namespace pofo
