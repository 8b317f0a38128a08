#pragma once
// A one-line (or multi-line) text field. Pressing it starts editing; typed text (the
// platform's text input events) goes in at the caret, Backspace/Delete/arrows/Home/End edit,
// Return ends a one-line edit (or breaks the line in a multi-line field), and pressing
// anywhere else ends editing, raising onEndEdit with the text. characterLimit counts UTF-16
// code units, like every text length of the game; 0 means no limit. The text label shows the
// text, the placeholder shows while it is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;
class InputField;

// Draws the caret of a field on its text label's object.
class InputCaret : public Graphic {
public:
    Ref<InputField> field;
    void Paint(UiPainter& painter) override;
    bool Raycast(Vec2) override { return false; }
};

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 4.f;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    Text* textComponent() const { return label_.get(); }
    void SetTextComponent(Text* label);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; Refresh(); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing at the caret, as text input events do: control characters are dropped (a line
    // break is kept in multi-line fields) and what would pass the limit is refused.
    // Returns whether the text changed.
    bool Insert(std::string_view utf8);
    // The caret, in code points from the start.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int p);
    // Whether the caret is drawn at this moment (it blinks while focused).
    bool caretVisible() const;

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Changed(bool notify);
    void Refresh();
    void HandleKey(const std::string& key);

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
    Ref<InputCaret> caretGraphic_;
};

}  // namespace engine::ui
