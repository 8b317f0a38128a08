#pragma once
// Sets a UTF-8 label (with rich-text tags) into lines: wrapping inside a box, alignment and
// shrink-to-fit. Sizes are in canvas units (1 unit = 1 pixel of the reference canvas).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class FontLibrary;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextOutline {
    Color color = colors::Black;
    float width = 3.f;
    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color{0.f, 0.f, 0.f, 0.5f};
    Vec2 offset{0.f, 4.f};
    float blur = 0.f;  // standard deviation; 0 = hard shadow
    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    float size = 40.f;
    Color color = colors::White;
    bool bold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;          // break lines at spaces to stay inside the box width
    bool autoFit = false;      // shrink from `size` down to `minSize` until the text fits
    float minSize = 10.f;
    float lineSpacing = 1.f;   // multiplies the font's line skip
    bool richText = true;      // read <color> and <b> tags
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    Color color;
    int face = 0;
    bool bold = false;
    float x = 0.f;  // from the line's left edge
    float width = 0.f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.f;
    float x = 0.f;         // left edge inside the block, by alignment
    float baseline = 0.f;  // from the block's top
};

struct TextLayout {
    std::vector<TextLine> lines;
    int fontSize = 0;
    float lineHeight = 0.f;
    Vec2 size;    // of the block of lines
    Vec2 offset;  // of the block inside the box, by alignment
    bool fits = true;
};

// `box` limits wrapping (x) and fitting (both); a side of 0 means unlimited.
TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box);

// Code points of UTF-8 text; malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
