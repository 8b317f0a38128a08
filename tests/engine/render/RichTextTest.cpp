/*
 * Checks rich text parsing, tag stripping and UTF-8 decoding with tables of input and expected
 * output. The common rule is that bad input is never an error: a tag that cannot be used stays in
 * the text as written, and broken bytes turn into replacement characters.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

const Color kRed = Color::Hex(0xFF0000);
const Color kGold = Color::Hex(0xFFD700);

// Each span holds its text, its colour and whether it is bold; {} as colour stands for text
// outside any colour tag.
struct Case {
    const char* markup;
    std::vector<TextSpan> spans;
};

TEST(RichText, ParsesTagsAndKeepsMalformedOnesAsText) {
    // Neighbouring spans with the same look are merged, so red "a" and #ff0000 "b" give one span
    // "ab". When an opening tag is refused, its closing tag has nothing to close and stays as text
    // too.
    const Case cases[] = {
        {"plain", {{"plain", {}, false}}},
        {"", {}},
        {"<color=#FFD700>100</color> monedas", {{"100", kGold, false}, {" monedas", {}, false}}},
        {"<color=red>a</color><color=\"#ff0000\">b</color>", {{"ab", kRed, false}}},
        {"<b>OK</b>!", {{"OK", {}, true}, {"!", {}, false}}},
        {"<color=yellow>Evolucionador</color>", {{"Evolucionador", Color::Hex(0xFFFF00), false}}},
        {"<color=red>x<b>y</b></color>", {{"x", kRed, false}, {"y", kRed, true}}},
        {"<color=red>rest", {{"rest", kRed, false}}},                           // open to the end
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", {}, false}}},  // bad colour
        {"<color=nope>x", {{"<color=nope>x", {}, false}}},                        // unknown name
        {"a </color> b", {{"a </color> b", {}, false}}},                          // closes nothing
        {"<b x", {{"<b x", {}, false}}},                                          // never closed
        {"1 < 2 <b>3</b>", {{"1 < 2 ", {}, false}, {"3", {}, true}}},
        {"<<b>x</b>", {{"<", {}, false}, {"x", {}, true}}},
        {"<i>x</i>", {{"<i>x</i>", {}, false}}},                                  // unsupported tag
        {"<color=#FF000080>h</color>", {{"h", Color::Rgb(255, 0, 0, 128), false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup), c.spans) << c.markup;
    }
}

TEST(RichText, StripLeavesWhatTheReaderSees) {
    EXPECT_EQ(StripRichText("Ahora tienes <color=#FFD700><b>5</b></color> tickets"), "Ahora tienes 5 tickets");
    EXPECT_EQ(StripRichText("<color=zz>¡Hola!"), "<color=zz>¡Hola!");
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    // The literal after "a\xFF" is split because b is a hex digit and would be read as part of the
    // escape. In the last case E2 announces three bytes but x does not continue it, so E2 and 82
    // are each replaced and x survives.
    const std::pair<std::string, std::u32string> cases[] = {
        {"Pofo", U"Pofo"},
        {"¡Ñandú!", U"¡Ñandú!"},
        {"♥★☺♪", U"♥★☺♪"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF" "b", U"a\uFFFDb"},   // not a lead byte
        {"\xC3", U"\uFFFD"},          // cut short
        {"\xE2\x82x", U"\uFFFD\uFFFDx"},  // bad continuation
    };
    for (const auto& [bytes, points] : cases) EXPECT_EQ(DecodeUtf8(bytes), points) << bytes;
}

}  // namespace
}  // namespace engine
