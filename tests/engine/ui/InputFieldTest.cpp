/*
 * Exercises a text field from the tap that focuses it to the text it ends up holding, along with
 * the UTF-8 helpers behind its length limit. The fixture wires up a field with a label, a
 * placeholder and listeners that store every change and every finished edit. Tests then type
 * through the input path, or call the field directly, and compare text, focus and those two lists.
 * Lengths are counted in UTF-16 units, so an emoji costs two.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace uitest {
namespace {

struct Field : UiFixture {
    InputField* field = nullptr;
    ui::Text* label = nullptr;
    ui::Text* hint = nullptr;
    std::vector<std::string> changes, ends;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& box = Box(canvas.gameObject(), "Name", {100, 100}, {600, 100});
        box.gameObject().AddComponent<ui::Image>();
        // The field shares its object with the image, which gives a tap something to hit.
        field = &box.gameObject().AddComponent<InputField>();
        RectTransform& t = CreateUiObject("Text", box.gameObject());
        t.Stretch(10, 0, 10, 0);
        label = &t.gameObject().AddComponent<ui::Text>();
        RectTransform& p = CreateUiObject("Placeholder", box.gameObject());
        p.Stretch(10, 0, 10, 0);
        hint = &p.gameObject().AddComponent<ui::Text>();
        hint->SetText("Escribe su nombre...");
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        // The listeners write into the fixture's own vectors, so each test starts with both lists
        // empty.
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        RectTransform& elsewhere = Box(canvas.gameObject(), "Elsewhere", {100, 800}, {200, 200});
        // A second thing to press, away from the field, for tests that end an edit by tapping
        // elsewhere.
        elsewhere.gameObject().AddComponent<ui::Image>();
    }
    void Type(const std::string& s) {
        InputInjector::Text(s);
        // Injected text reaches the field during a frame, so checks made after Type() see the
        // result.
        Frame();
    }
};

TEST_F(Field, TypingSpanishTextThroughTextEvents) {
    Type("ignored: not focused");
    EXPECT_EQ(field->text(), "");
    TapAt({300, 150});
    EXPECT_TRUE(field->isFocused());
    Type("¿Cómo estás, ");
    Type("Pingüino?");
    EXPECT_EQ(field->text(), "¿Cómo estás, Pingüino?");
    EXPECT_EQ(label->text(), field->text());
    EXPECT_FALSE(hint->enabled());
    // One notification comes per text event, carrying the full text so far and not just the piece
    // added.
    EXPECT_EQ(changes, (std::vector<std::string>{"¿Cómo estás, ", "¿Cómo estás, Pingüino?"}));

    // Backspace takes one character (two bytes for ñ/ü), arrows move the caret.
    InputInjector::TapKey("backspace");
    Frame();
    // Backspace has removed the "?", and three steps left put the caret before "ino", so the next
    // letter lands in the middle: "Pingü" + "ñ" + "ino".
    for (int i = 0; i < 3; ++i) InputInjector::TapKey("left");
    Frame();
    Type("ñ");
    EXPECT_EQ(field->text(), "¿Cómo estás, Pingüñino");

    // Pressing somewhere else ends the edit.
    TapAt({200, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"¿Cómo estás, Pingüñino"}));
    Type("x");
    EXPECT_EQ(field->text(), "¿Cómo estás, Pingüñino");
}

TEST_F(Field, CharacterLimitCountsUtf16Units) {
    struct Case {
        int limit;
        const char* typed;
        const char* want;
    };
    // Limits count UTF-16 units and keep whole characters. For "añ😀bc" at 5: a and ñ take 1 each,
    // the emoji 2, b the last one, and c is dropped. For "ab😀" at 3, one unit is left and the
    // emoji needs two, so it is left out entirely.
    const Case cases[] = {
        {3, "ñandú", "ñan"},
        {5, "añ😀bc", "añ😀b"},         // the emoji takes two of the five
        {3, "ab😀", "ab"},               // it does not fit in the one unit left
        {4, "😀😀😀", "😀😀"},
        {15, "Pofo el Magnífico Primero", "Pofo el Magnífi"},
        {0, "sin límite ninguno", "sin límite ninguno"},
    };
    for (auto& c : cases) {
        // Each case clears the text without notifying, focuses the field from code and lets go at
        // the end, so no text or focus carries into the next one.
        field->SetTextWithoutNotify("");
        field->characterLimit = c.limit;
        field->ActivateInputField();
        field->Insert(c.typed);
        EXPECT_EQ(field->text(), c.want) << c.typed;
        // A limit of 0 means no limit, so that row is held to a bound of 1000, far above its 18
        // units.
        EXPECT_LE(Utf16Length(field->text()), c.limit > 0 ? c.limit : 1000);
        field->DeactivateInputField();
    }
    // Typed events respect it too, however they are split.
    field->SetTextWithoutNotify("");
    field->characterLimit = 4;
    TapAt({300, 150});
    Type("ab");
    // "ab" and the emoji fill the four units, so the "c" that follows has no room.
    Type("😀");
    Type("c");
    EXPECT_EQ(field->text(), "ab😀");
    // Setting the text from code cuts it as well.
    field->SetText("añadido");
    EXPECT_EQ(field->text(), "añad");
}

TEST_F(Field, ReturnEndsAOneLineEditAndBreaksAMultiLineOne) {
    TapAt({300, 150});
    Type("hola");
    InputInjector::TapKey("return");
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hola"}));

    field->lineType = InputField::LineType::MultiLineNewline;
    TapAt({300, 150});
    Type("\n");  // a line break typed as text is kept in a multi-line field
    InputInjector::TapKey("return");
    Frame();
    Type("adiós\r");
    // One break came from the typed "\n" and one from the return key. The "\r" after "adiós" is
    // dropped and adds no third.
    EXPECT_EQ(field->text(), "hola\n\nadiós");
    EXPECT_TRUE(field->isFocused());

    field->lineType = InputField::LineType::SingleLine;
    field->SetTextWithoutNotify("");
    Type("uno\ndos\tx");  // control characters never land in a one-line field
    EXPECT_EQ(field->text(), "unodosx");
}

TEST_F(Field, NonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    TapAt({300, 150});
    Type("nada");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    // The text is still empty, so the placeholder stays visible.
    EXPECT_TRUE(hint->enabled());
}

TEST(Utf8, LengthsAndCutsInUtf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("ñandú"), 5);
    EXPECT_EQ(Utf16Length("😀"), 2);
    EXPECT_EQ(Utf16Length("\xff"), 1);  // malformed byte: one replacement character
    // Two units would cut the emoji's surrogate pair in half, so it is dropped whole and "a"
    // remains.
    EXPECT_EQ(TruncateUtf16("a😀b", 2), "a");
    EXPECT_EQ(TruncateUtf16("a😀b", 3), "a😀");
    EXPECT_EQ(TruncateUtf16("corto", 15), "corto");
    EXPECT_EQ(CodepointsToUtf8(Utf8ToCodepoints("¡Ñu! 😀")), "¡Ñu! 😀");
    EXPECT_EQ(Utf8ToCodepoints("\xc0\xaf"), std::u32string(U"\uFFFD\uFFFD"));  // overlong '/'
}

}  // namespace
}  // namespace uitest
