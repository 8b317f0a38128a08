#pragma once
// Saved records (goals, shop items, accessories) are fields joined by one separator
// character, with no escaping.
#include <string_view>
#include <vector>

namespace pofo {

// Every field, empty ones included: "a,,b" gives three.
inline std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace pofo
