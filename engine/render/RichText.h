#pragma once
// Rich-text markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (optionally
// quoted) closed by </color>, and <b>...</b>. Tags nest. A tag that is malformed, unknown, or
// closes nothing stays in the text as typed; a tag left open runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view markup);
// The text a reader sees, tags removed.
std::string StripRichText(std::string_view markup);

}  // namespace engine
