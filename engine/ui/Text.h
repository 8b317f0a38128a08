#pragma once
// A label: UTF-8 text set in the game's rounded font inside the RectTransform's rectangle,
// with alignment, rich-text <color>/<b> tags, best fit between two sizes, wrapping or
// overflow, and an outline or shadow. Sizes are in canvas units.
#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

class Text : public Graphic {
public:
    float fontSize = 40.f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Best fit picks the largest size from maxSize down to minSize at which the text fits.
    bool bestFit = false;
    float minSize = 10.f;
    float maxSize = 40.f;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;  // truncate clips to the rectangle
    float lineSpacing = 1.f;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The renderer's style for this label at its current settings and colour.
    TextStyle Style() const;
    void Paint(UiPainter& painter) override;

private:
    std::string text_;
};

}  // namespace engine::ui
