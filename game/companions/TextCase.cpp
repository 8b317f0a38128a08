#include "game/companions/TextCase.h"

#include "engine/ui/Utf8.h"

namespace pofo {

std::string Utf8Upper(std::string_view text) {
    std::u32string cps = engine::ui::Utf8ToCodepoints(text);
    for (char32_t& c : cps) {
        if (c >= U'a' && c <= U'z') c -= 32;
        // Latin-1 lower-case letters, but not the division sign and ÿ (whose capital is elsewhere).
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 32;
    }
    return engine::ui::CodepointsToUtf8(cps);
}

}  // namespace pofo
