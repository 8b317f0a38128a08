#pragma once
// Keys are named by lower-case strings: "a".."z", "0".."9", "left", "right", "up", "down",
// "space", "return", "escape", "backspace", "tab", "delete", "backquote", "left shift",
// "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "home", "end",
// "f1".."f12". Queries accept any case and a few aliases ("enter", "esc", "`", "arrow left").
#include <string>
#include <string_view>

namespace engine {

// The canonical name for `name`, or "" when it names no key we know.
std::string NormalizeKeyName(std::string_view name);

}  // namespace engine
