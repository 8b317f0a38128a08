/*
 * Scans the markup once from left to right, carrying the open tags as a state, and cuts a span
 * wherever a tag is accepted. Stripping joins the spans of that same parse, so both functions
 * agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

namespace engine {
namespace {

// Colours stack so a close returns to the enclosing one; bold is a depth, so in <b><b>x</b>y</b>
// the y is still bold. The two are tracked apart and may close in crossed order.
struct TagState {
    std::vector<Color> colors;
    int bold = 0;
};

void Append(std::vector<TextSpan>& spans, const TagState& st, std::string_view text) {
    if (text.empty()) return;
    std::optional<Color> color;
    if (!st.colors.empty()) color = st.colors.back();
    bool bold = st.bold > 0;
    // Equal neighbours merge: "a<b></b>b" gives one span, "ab".
    if (!spans.empty() && spans.back().color == color && spans.back().bold == bold) {
        spans.back().text += text;
        return;
    }
    spans.push_back({std::string(text), color, bold});
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies the tag body (between < and >) to the state; false when it is not a tag we take.
bool ApplyTag(std::string_view body, TagState& st) {
    if (body == "b") { ++st.bold; return true; }
    if (body == "/b") {
        if (st.bold == 0) return false;
        --st.bold;
        return true;
    }
    if (body == "/color") {
        if (st.colors.empty()) return false;
        st.colors.pop_back();
        return true;
    }
    constexpr std::string_view kColor = "color=";
    if (body.substr(0, kColor.size()) == kColor) {
        std::optional<Color> c = ParseColor(Unquote(body.substr(kColor.size())));
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) {
    std::vector<TextSpan> spans;
    TagState st;
    std::size_t textStart = 0, i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') { ++i; continue; }
        std::size_t close = markup.find('>', i + 1);
        std::size_t nextOpen = markup.find('<', i + 1);
        // In "a < <b>x" the first '<' meets another before any '>', so it stays text and <b> is
        // still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        // Tried on a copy, because the text before the tag must still be appended with the old
        // state.
        TagState trial = st;
        if (!ApplyTag(markup.substr(i + 1, close - i - 1), trial)) {
            // textStart stays put, so the rejected tag joins the next run of text.
            ++i;
            continue;
        }
        Append(spans, st, markup.substr(textStart, i - textStart));
        st = std::move(trial);
        i = textStart = close + 1;
    }
    Append(spans, st, markup.substr(textStart));
    return spans;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const TextSpan& s : ParseRichText(markup)) out += s.text;
    return out;
}

}  // namespace engine
