/*
 * Converts between UTF-8 and code points and measures or cuts text in UTF-16 units. Decoding never
 * fails but puts U+FFFD where bytes are malformed, and counting and cutting work on that decoded
 * form, so each replacement counts as one unit.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::u32string Utf8ToCodepoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(U'\uFFFD');
            // Moves on by one byte only, so a valid character right after the bad byte is still
            // found. E2 82 at the end of the text gives two U+FFFD.
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, which is below the two-byte minimum of 0x80, and is therefore
        // replaced.
        if (!ok || cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Expects a valid code point and does not check it. U+1F600 takes the last branch and becomes F0
// 9F 98 80.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string CodepointsToUtf8(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) AppendUtf8(out, c);
    return out;
}

int Utf16Length(std::u32string_view cps) {
    int n = 0;
    for (char32_t c : cps) n += Utf16Units(c);
    return n;
}

int Utf16Length(std::string_view utf8) { return Utf16Length(Utf8ToCodepoints(utf8)); }

std::string TruncateUtf16(std::string_view utf8, int units) {
    std::u32string cps = Utf8ToCodepoints(utf8);
    std::size_t n = 0;
    int used = 0;
    while (n < cps.size() && used + Utf16Units(cps[n]) <= units) used += Utf16Units(cps[n++]);
    // Text that fits comes back byte for byte, malformed bytes included; only a cut text is
    // encoded anew. With 2 units, "a" followed by U+1F600 is cut to "a", because the pair would
    // reach 3.
    if (n == cps.size()) return std::string(utf8);
    return CodepointsToUtf8(std::u32string_view(cps).substr(0, n));
}

}  // namespace engine::ui
