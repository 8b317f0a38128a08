/*
 * Builds the code panel once, hidden, and connects it to PofoCodeAsk in both directions. The logic
 * reaches the text field and OK button through a CodeFieldEntry placed on the panel, and OK calls
 * back into PressOk. The close button only hides the panel, so the objects and their wiring are
 * kept for the next opening.
 */
#include "game/online/CodePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/art/UiArt.h"
#include "game/online/CodeFieldEntry.h"
#include "game/online/PofoCodeAsk.h"
#include "game/ui/ShellArt.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Text and placeholder use the same insets and size, so the first typed letter appears where the
// hint stood.
engine::ui::InputField& CodeField(GameObject& card) {
    RectTransform& box = Place(card, "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {720, 150});
    engine::ui::InputField& field = TypingField(box.gameObject());

    LabelStyle typed;
    typed.size = 70.f;
    typed.color = colors::Ink;
    typed.outline = false;
    RectTransform& text = Fill(box.gameObject(), "Text", 0);
    text.Stretch(36, 18, 36, 18);
    field.SetTextComponent(&Label(text.gameObject(), "", typed));

    // Copied from the typed style so that the size and missing outline stay equal; only colour and
    // weight differ.
    LabelStyle hint = typed;
    hint.color = Color::Hex(0x3A2A5C, 0.35f);
    hint.bold = false;
    RectTransform& placeholder = Fill(box.gameObject(), "Placeholder", 0);
    placeholder.Stretch(36, 18, 36, 18);
    field.SetPlaceholder(&LocalizedLabel(placeholder.gameObject(), "codes_placeholder", hint));
    return field;
}

}  // namespace

void BuildCodePanel(GameObject& canvas, PofoCodeAsk& ask) {
    RectTransform& screen = Fill(canvas, "CodePanel");
    SolidImage(screen.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.55f});
    RectTransform& card = Place(screen.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 780});
    PanelImage(card.gameObject(), colors::Cream, 64.f);

    RectTransform& gift = Place(card.gameObject(), "Gift", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {230, 230});
    ArtImage(gift.gameObject(), art::GiftIcon());
    RectTransform& title = Place(card.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -126}, {780, 120});
    LabelStyle titleStyle;
    titleStyle.size = 66.f;
    titleStyle.color = colors::Title;
    LocalizedLabel(title.gameObject(), "codes_title", titleStyle);

    engine::ui::InputField& field = CodeField(card.gameObject());

    RectTransform& ok = Place(card.gameObject(), "OkButton", {0.5f, 0}, {0.5f, 0}, {0, 60}, {460, 160});
    engine::ui::Button& okButton = LocalizedArtButton(ok.gameObject(), colors::Green, "button_ok", 68.f);
    okButton.SetInteractable(false);  // until something is typed

    GameObject* panel = &screen.gameObject();
    RectTransform& close = Place(card.gameObject(), "CloseButton", {1, 1}, {0.5f, 0.5f}, {-44, -44}, {124, 124});
    // A plain pointer is enough here: the button is a descendant of the panel it hides.
    ArtButton(close.gameObject(), colors::Rose, "X", 64.f).onClick.AddListener([panel] { panel->SetActive(false); });

    auto& entry = screen.gameObject().AddComponent<CodeFieldEntry>();
    entry.field = &field;
    entry.okButton = &okButton;
    // Points into the panel, so the logic may use the view only while the panel exists.
    ask.inputField = &entry;
    ask.pofoCodePanel = panel;
    // The logic is not part of the panel and may go first; the Ref turns a late press into
    // nothing.
    engine::Ref<PofoCodeAsk> owner(&ask);
    okButton.onClick.AddListener([owner] {
        if (owner) owner->PressOk();
    });
    // Hidden last, once the logic has its pointers to the panel and the view.
    screen.gameObject().SetActive(false);
}

}  // namespace pofo
