/*
 * Breaks a label into lines of positioned text runs. LayoutText splits the text once into word,
 * space and newline tokens, then hands those same tokens to LayoutAtSize for one font size or,
 * with autoFit, for a series of trial sizes. LayoutAtSize fills lines greedily, merges pieces into
 * runs, measures them, then places the lines inside the block and the block inside the box. The
 * tokens carry fonts and colours but no widths, which is why one split serves the whole search.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// A piece of text in one font and colour.
struct Piece {
    std::string text;
    Color color;
    int face;
    bool bold;
};

enum class TokenKind { Word, Space, Newline };

// A word may hold several pieces, so a change of colour, weight or font in the middle of it gives
// no place to break the line. A Newline token has no pieces.
struct Token {
    TokenKind kind;
    std::vector<Piece> pieces;
};

// The reverse of DecodeUtf8 for one code point: the lead byte carries the top bits and the
// sequence length, each later byte six more bits. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<Token> Tokenize(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
    std::vector<TextSpan> spans = style.richText ? ParseRichText(text) : std::vector<TextSpan>{{std::string(text), {}, false}};
    std::vector<Token> tokens;
    for (const TextSpan& span : spans) {
        Color color = span.color.value_or(style.color);
        color.a *= style.color.a;
        bool bold = span.bold || style.bold;
        for (char32_t cp : DecodeUtf8(span.text)) {
            // Dropping the carriage return makes "\r\n" count as one line break.
            if (cp == '\r') continue;
            TokenKind kind = cp == '\n' ? TokenKind::Newline : (cp == ' ' || cp == '\t') ? TokenKind::Space : TokenKind::Word;
            // Newlines are not merged the way spaces are, so two in a row leave a blank line.
            if (kind == TokenKind::Newline) { tokens.push_back({kind, {}}); continue; }
            if (cp == '\t') cp = ' ';
            // Spaces stay in face 0, the face that also sets the line height, and need no font
            // lookup.
            int face = kind == TokenKind::Space ? 0 : fonts.FaceFor(cp, bold);
            // The token carries on across span borders: in "ab<b>cd</b>" both halves land in one
            // Word token as two pieces.
            if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
            std::vector<Piece>& pieces = tokens.back().pieces;
            if (pieces.empty() || pieces.back().face != face || pieces.back().bold != bold || !(pieces.back().color == color)) {
                pieces.push_back({{}, color, face, bold});
            }
            AppendUtf8(pieces.back().text, cp);
        }
    }
    return tokens;
}

float Width(FontLibrary& fonts, const std::vector<Piece>& pieces, int size) {
    float w = 0.f;
    for (const Piece& p : pieces) w += static_cast<float>(fonts.Width(p.face, p.bold, size, p.text));
    return w;
}

// Merges neighbouring pieces of one look into runs and measures them whole, so kerning
// inside a run holds.
void AddToLine(TextLine& line, const std::vector<Piece>& pieces) {
    for (const Piece& p : pieces) {
        if (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            if (last.face == p.face && last.bold == p.bold && last.color == p.color) {
                last.text += p.text;
                continue;
            }
        }
        line.runs.push_back({p.text, p.color, p.face, p.bold, 0.f, 0.f});
    }
}

// Replaces the per-piece estimates used for wrapping with widths of the merged runs, each run
// starting where the one before it ends. Must run after the line's last AddToLine, since merging
// changes a run's text.
void Measure(FontLibrary& fonts, TextLine& line, int size) {
    float x = 0.f;
    for (TextRun& r : line.runs) {
        r.x = x;
        r.width = static_cast<float>(fonts.Width(r.face, r.bold, size, r.text));
        x += r.width;
    }
    line.width = x;
}

float AlignShare(HAlign a) { return a == HAlign::Left ? 0.f : a == HAlign::Center ? 0.5f : 1.f; }
float AlignShare(VAlign a) { return a == VAlign::Top ? 0.f : a == VAlign::Middle ? 0.5f : 1.f; }

// Sets the tokens at one size. Spaces wait in pendingSpace until the next word shows whether they
// stay on the line or vanish at a wrap. Text without any tokens still yields one empty line, so
// its block has zero width but one line of height.
TextLayout LayoutAtSize(FontLibrary& fonts, const std::vector<Token>& tokens, const TextStyle& style, Vec2 box, int size) {
    TextLayout out;
    out.fontSize = size;
    // Line metrics come from face 0 alone, so a word in another face does not change the spacing
    // of its line.
    FontMetrics m = fonts.Metrics(0, style.bold, size);
    out.lineHeight = std::round(m.lineSkip * style.lineSpacing);
    float maxWidth = style.wrap && box.x > 0.f ? box.x : 0.f;

    out.lines.emplace_back();
    float x = 0.f;
    std::vector<Piece> pendingSpace;
    bool widthOverflow = false;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Newline) {
            out.lines.emplace_back();
            x = 0.f;
            // Spaces typed just before a line break are discarded and add nothing to the line's
            // width.
            pendingSpace.clear();
            continue;
        }
        if (t.kind == TokenKind::Space) {
            pendingSpace.insert(pendingSpace.end(), t.pieces.begin(), t.pieces.end());
            continue;
        }
        float spaceW = Width(fonts, pendingSpace, size);
        float wordW = Width(fonts, t.pieces, size);
        TextLine* line = &out.lines.back();
        // With a limit of 100, x = 60, a space of 10 and a word of 40, the sum is 110 and the word
        // moves down, losing the space. A line without runs never breaks, so a word wider than the
        // box stays whole and is reported through fits instead.
        if (maxWidth > 0.f && !line->runs.empty() && x + spaceW + wordW > maxWidth) {
            out.lines.emplace_back();
            line = &out.lines.back();
            x = 0.f;
        } else if (!line->runs.empty() || !pendingSpace.empty()) {
            AddToLine(*line, pendingSpace);
            x += spaceW;
        }
        pendingSpace.clear();
        AddToLine(*line, t.pieces);
        x += wordW;
    }
    // Spaces at the end of the text still count, as typed.
    if (!pendingSpace.empty()) AddToLine(out.lines.back(), pendingSpace);

    float blockW = 0.f;
    for (TextLine& line : out.lines) {
        Measure(fonts, line, size);
        blockW = std::max(blockW, line.width);
        // This also applies with wrapping off. The half unit of slack keeps tiny excesses from
        // counting as overflow.
        if (box.x > 0.f && line.width > box.x + 0.5f) widthOverflow = true;
    }
    out.size = {blockW, out.lineHeight * out.lines.size()};
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        line.x = std::round((blockW - line.width) * AlignShare(style.hAlign));
        // Extra line spacing is split above and below the text: a line skip of 40 with spacing 1.5
        // gives a height of 60, so each baseline moves down by 10.
        line.baseline = out.lineHeight * i + m.ascent + std::round((out.lineHeight - m.lineSkip) * 0.5f);
    }
    // A block larger than its box gets a negative offset unless aligned left or top: 340 wide,
    // centred in 300, starts at -20 and sticks out equally on both sides.
    out.offset = {box.x > 0.f ? std::round((box.x - blockW) * AlignShare(style.hAlign)) : 0.f,
                  box.y > 0.f ? std::round((box.y - out.size.y) * AlignShare(style.vAlign)) : 0.f};
    bool heightOverflow = box.y > 0.f && out.size.y > box.y + 0.5f;
    out.fits = !widthOverflow && !heightOverflow;
    return out;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A stray continuation byte or a sequence cut off by the end of the text costs one
        // replacement character and one byte.
        if (len == 0 || i + len > s.size()) { out += U'\uFFFD'; ++i; continue; }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Skips just the lead byte, so decoding picks up again at the next one: E2 82 41 gives two
        // replacement characters and then "A", which is not swallowed.
        if (!ok) { out += U'\uFFFD'; ++i; continue; }
        out += cp;
        i += len;
    }
    return out;
}

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    std::vector<Token> tokens = Tokenize(fonts, text, style);
    int maxSize = std::max(1, static_cast<int>(std::lround(style.size)));
    TextLayout best = LayoutAtSize(fonts, tokens, style, box, maxSize);
    if (!style.autoFit || best.fits) return best;
    // Largest size that fits; the smallest allowed when none does.
    int lo = std::clamp(static_cast<int>(std::lround(style.minSize)), 1, maxSize), hi = maxSize - 1;
    TextLayout fallback = LayoutAtSize(fonts, tokens, style, box, lo);
    if (!fallback.fits) return fallback;
    best = fallback;
    ++lo;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 40
    // down to 10, it first tries 25, then 32 if that fits or 17 if not. best holds the largest
    // size that has fitted so far.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TextLayout trial = LayoutAtSize(fonts, tokens, style, box, mid);
        if (trial.fits) { best = std::move(trial); lo = mid + 1; }
        else hi = mid - 1;
    }
    return best;
}

}  // namespace engine
