#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

TextStyle Text::Style() const {
    TextStyle s;
    s.size = bestFit ? maxSize : fontSize;
    s.color = EffectiveColor();
    s.bold = bold;
    int a = static_cast<int>(alignment);
    s.hAlign = static_cast<HAlign>(a % 3);
    // TextAnchor rows run upper, middle, lower; VAlign runs top, middle, bottom.
    s.vAlign = static_cast<VAlign>(a / 3);
    s.wrap = horizontalOverflow == HorizontalWrap::Wrap;
    s.autoFit = bestFit;
    s.minSize = minSize;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.outline = outline;
    s.shadow = shadow;
    return s;
}

void Text::Paint(UiPainter& painter) {
    if (text_.empty()) return;
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    std::optional<Rect> outer = painter.clip;
    if (verticalOverflow == VerticalWrap::Truncate) {
        Rect own = rt.worldRect();
        painter.clip = outer ? outer->Intersect(own) : own;
    }
    // The colour lives in the style so that rich-text spans keep their own colours; its alpha
    // goes to the tint, so fading a label does not set the text again every frame.
    TextStyle style = Style();
    float a = style.color.a;
    style.color.a = 1.f;
    painter.Text(transform(), r, text_, style, colors::White.WithAlpha(a));
    painter.clip = outer;
}

}  // namespace engine::ui
