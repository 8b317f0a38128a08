#pragma once
// UTF-8 text measured the way the game counts text: in UTF-16 code units (an emoji outside
// the basic plane is two).
#include <string>
#include <string_view>

namespace engine::ui {

// Code points of UTF-8 text; malformed bytes count as U+FFFD.
std::u32string Utf8ToCodepoints(std::string_view utf8);
std::string CodepointsToUtf8(std::u32string_view codepoints);
void AppendUtf8(std::string& out, char32_t codepoint);

inline int Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }
int Utf16Length(std::string_view utf8);
int Utf16Length(std::u32string_view codepoints);
// The longest prefix with at most `units` UTF-16 code units; never splits a character.
std::string TruncateUtf16(std::string_view utf8, int units);

}  // namespace engine::ui
