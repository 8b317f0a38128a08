/*
 * Keeps the edited string as UTF-8 and changes it by decoding to code points, editing those and
 * encoding back, so the caret is an index into code points rather than bytes. Selection drives
 * editing: OnSelect sets the focus flag, and Update then feeds the frame's input events to the
 * insert and key paths. Edits end in Changed, which limits the caret, refreshes the label and may
 * raise the event. The caret is a separate graphic on the label's object that reads the field's
 * state when painted.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void InputField::SetText(std::string text) {
    // The cut comes before the comparison: with a limit of 5 and "hello" stored, setting "hello
    // world" changes nothing and raises no event.
    std::string cut = characterLimit > 0 ? TruncateUtf16(text, characterLimit) : std::move(text);
    if (cut == text_) return;
    text_ = std::move(cut);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = characterLimit > 0 ? TruncateUtf16(text, characterLimit) : std::move(text);
    Changed(false);
}

void InputField::Changed(bool notify) {
    int n = static_cast<int>(Utf8ToCodepoints(text_).size());
    // Shorter text pulls the caret back to its end; painting relies on the caret never lying past
    // the text.
    if (caret_ > n) caret_ = n;
    // The label is refreshed before the event, so handlers find it already showing the new text.
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* label) {
    // The old caret goes first, or it would stay behind on the previous label.
    if (InputCaret* old = caretGraphic_.get()) GameObject::Destroy(old);
    label_ = label;
    caretGraphic_ = nullptr;
    if (label) {
        label->richText = false;  // what is typed shows as typed
        auto& caret = label->gameObject().AddComponent<InputCaret>();
        caret.field = this;
        caret.raycastTarget = false;
        caretGraphic_ = &caret;
    }
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = label_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() { EventSystem::SetSelected(&gameObject()); }

void InputField::DeactivateInputField() {
    // Clearing the selection is the normal way out; a focused field that is not the selected
    // object ends its edit directly.
    if (EventSystem::currentSelected() == &gameObject()) EventSystem::SetSelected(nullptr);
    else OnDeselect();
}

void InputField::OnSelect() {
    // A field that already has focus returns here, so its caret does not jump to the end.
    if (!IsInteractable() || readOnly || focused_) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    caret_ = static_cast<int>(Utf8ToCodepoints(text_).size());
}

void InputField::OnDeselect() {
    // This guard gives one onEndEdit per edit. The flag drops before the event, so a handler that
    // deactivates the field again stops here.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::SetCaretPosition(int p) {
    int n = static_cast<int>(Utf8ToCodepoints(text_).size());
    caret_ = std::clamp(p, 0, n);
    focusTime_ = Time::unscaledTime();  // a moved caret shows at once
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    // The phase runs from 0 to 1 per blink, counted from the last focus, edit or caret move. At
    // 0.85 blinks per second a cycle lasts about 1.18 s, with the caret shown for the first 0.59
    // s.
    double phase = std::fmod((Time::unscaledTime() - focusTime_) * caretBlinkRate, 1.0);
    return phase < 0.5;
}

bool InputField::Insert(std::string_view utf8) {
    std::u32string cps = Utf8ToCodepoints(text_);
    int units = Utf16Length(cps);
    int caret = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    bool changed = false;
    for (char32_t c : Utf8ToCodepoints(utf8)) {
        // Dropping every carriage return turns a pasted "\r\n" into a single line break.
        if (c == U'\r') continue;
        if (c == U'\n' && lineType == LineType::SingleLine) continue;
        if ((c < 0x20 && c != U'\n') || c == 0x7F) continue;
        // A character is never split: with a limit of 5 and 4 units used, one that needs 2 units
        // is refused. The loop stops there, so later characters are dropped even if they would
        // fit.
        if (characterLimit > 0 && units + Utf16Units(c) > characterLimit) break;
        cps.insert(cps.begin() + caret, c);
        ++caret;
        units += Utf16Units(c);
        changed = true;
    }
    if (!changed) return false;
    text_ = CodepointsToUtf8(cps);
    caret_ = caret;
    focusTime_ = Time::unscaledTime();
    // The whole string goes in before this call, so a paste raises one event, not one per
    // character.
    Changed(true);
    return true;
}

void InputField::HandleKey(const std::string& key) {
    std::u32string cps = Utf8ToCodepoints(text_);
    int n = static_cast<int>(cps.size());
    // Backspace at the start and delete at the end match no branch and reach the plain return, so
    // they raise no event.
    if (key == "backspace" && caret_ > 0) {
        cps.erase(cps.begin() + caret_ - 1);
        --caret_;
    } else if (key == "delete" && caret_ < n) {
        cps.erase(cps.begin() + caret_);
    } else if (key == "left" || key == "right" || key == "home" || key == "end") {
        // The target may be -1 or n + 1 here; SetCaretPosition clamps it.
        SetCaretPosition(key == "left" ? caret_ - 1 : key == "right" ? caret_ + 1 : key == "home" ? 0 : n);
        return;
    } else if (key == "return") {
        if (lineType == LineType::MultiLineNewline) Insert("\n");
        else DeactivateInputField();
        return;
    } else if (key == "escape") {
        DeactivateInputField();
        return;
    } else {
        return;
    }
    text_ = CodepointsToUtf8(cps);
    focusTime_ = Time::unscaledTime();
    Changed(true);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // A copy: a handler may deactivate the field, or type into another one.
    auto events = Input::frameEvents();
    Ref<InputField> self(this);
    for (const InputEvent& e : events) {
        // Tested before each event, since handlers run by the previous one may have ended the
        // edit; whatever is left of the frame's input is then dropped.
        if (!self || !focused_) break;
        if (e.kind == InputEvent::Kind::Text) Insert(e.text);
        else if (e.kind == InputEvent::Kind::KeyDown) HandleKey(e.key);
    }
}

// Repeated each frame, so a label text or placeholder state changed elsewhere is put back.
void InputField::LateUpdate() { Refresh(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputCaret::Paint(UiPainter& painter) {
    InputField* f = field.get();
    Text* label = f ? f->textComponent() : nullptr;
    if (!f || !label || !f->caretVisible()) return;
    Rect r = label->rectTransform().rect();
    TextStyle style = label->Style();
    Vec2 box{style.wrap ? r.width : 0.f, r.height};
    // Empty text is measured as a space, to obtain a line to place the caret on.
    TextLayout full = painter.LayoutText(f->text().empty() ? " " : f->text(), style, box);
    style.size = float(full.fontSize > 0 ? full.fontSize : style.size);
    // The prefix must use the full text's fitted size; fitting it on its own could give a larger
    // font and a wrong width.
    style.autoFit = false;
    std::u32string cps = Utf8ToCodepoints(f->text());
    std::string prefix = CodepointsToUtf8(std::u32string_view(cps).substr(0, f->caretPosition()));
    TextStyle left = style;
    left.hAlign = HAlign::Left;
    TextLayout pre = painter.LayoutText(prefix, left, box);

    float lineHeight = full.lineHeight > 0 ? full.lineHeight : style.size * 1.2f;
    float x = style.hAlign == HAlign::Left ? 0.f : style.hAlign == HAlign::Center ? r.width * 0.5f : r.width;
    float baseline = lineHeight * 0.8f;
    if (!full.lines.empty()) {
        // The prefix's last line tells which line holds the caret: 2 prefix lines out of 3 give
        // index 1.
        std::size_t line = pre.lines.empty() ? 0 : std::min(pre.lines.size(), full.lines.size()) - 1;
        // The full layout supplies the line's aligned start, and the left-aligned prefix supplies
        // the distance along it.
        x = full.offset.x + full.lines[line].x + (pre.lines.empty() ? 0.f : pre.lines.back().width);
        baseline = full.offset.y + full.lines[line].baseline;
    }
    // Box space runs y down from the label's top-left corner.
    float top = baseline - lineHeight * 0.8f;
    Rect caret{r.x + x - f->caretWidth * 0.5f, r.y + r.height - top - lineHeight, f->caretWidth, lineHeight};
    painter.Solid(transform(), caret, f->caretColor);
}

}  // namespace engine::ui
