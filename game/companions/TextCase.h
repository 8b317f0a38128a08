#pragma once
// Upper case of UTF-8 text that keeps every character whole: ASCII and the Latin-1 letters
// Spanish uses ("ñ" -> "Ñ", "á" -> "Á", "ü" -> "Ü"); anything else is left as it is.
#include <string>
#include <string_view>

namespace pofo {
std::string Utf8Upper(std::string_view text);
}
