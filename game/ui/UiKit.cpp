/*
 * Assembles interface objects in layers: Place and Fill create child rectangles, the image and
 * label helpers add a component to an object that already exists, and the button and field helpers
 * combine those. Since the helpers add to the object they are given, each is meant for an object
 * without that component; RaiseToLayer and the text setter in Localize reuse one they find.
 * Colours and shape values of the art images go into their materials, while solid images use the
 * plain colour field.
 */
#include "game/ui/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/art/UiArt.h"
#include "game/ui/ArtButtonLook.h"
#include "game/ui/UiTextSetter.h"
#include "game/ui/localization/LocalizationSystem.h"
#include "game/ui/localization/LocalizedText.h"

namespace pofo::ui {

using engine::GameObject;
using engine::ui::RectTransform;

RectTransform& Place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    RectTransform& rt = engine::ui::CreateUiObject(name, parent);
    // Both anchors are the same point, so the size delta is the rectangle's full size and does not
    // follow the parent's.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& Fill(GameObject& parent, const std::string& name, float inset) {
    RectTransform& rt = engine::ui::CreateUiObject(name, parent);
    rt.Stretch(inset, inset, inset, inset);
    return rt;
}

engine::ui::Image& ArtImage(GameObject& on, const engine::Drawing& drawing, bool raycast) {
    auto& image = on.AddComponent<engine::ui::Image>();
    image.SetDrawing(drawing);
    image.raycastTarget = raycast;
    return image;
}

engine::ui::Image& PanelImage(GameObject& on, Color color, float radius) {
    auto& image = ArtImage(on, art::PanelBackground(), true);
    image.material().SetColor(art::kUiColor, color);
    image.material().SetFloat(art::kUiRadius, radius);
    return image;
}

engine::ui::Image& SolidImage(GameObject& on, Color color, bool raycast) {
    auto& image = on.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::ui::Text& Label(GameObject& on, const std::string& text, const LabelStyle& style) {
    auto& label = on.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = style.size;
    // The upper limit equals the wanted size, so fitting can only shrink the text, down to 45
    // percent: 48 may fall to 21.6.
    label.maxSize = style.size;
    label.minSize = style.size * 0.45f;
    label.bestFit = style.fit;
    label.bold = style.bold;
    label.color = style.color;
    label.alignment = style.alignment;
    label.raycastTarget = false;
    if (style.outline) {
        // The outline grows with the text but stays at least 3 wide: size 48 gives 4.32, while
        // size 30 would give 2.7 and gets 3.
        label.outline = engine::TextOutline{colors::Ink, std::max(3.f, style.size * 0.09f)};
        label.shadow = engine::TextShadow{Color{0.1f, 0.05f, 0.2f, 0.35f}, {0.f, style.size * 0.07f}, 0.f};
    }
    return label;
}

// Call it once for a label: the setter is reused, but each call adds another LocalizedText.
void Localize(engine::ui::Text& label, const std::string& key) {
    GameObject& on = label.gameObject();
    UiTextSetter* setter = on.GetComponent<UiTextSetter>();
    if (!setter) setter = &on.AddComponent<UiTextSetter>();
    setter->target = &label;
    // Translated now, so that a label on a hidden panel reads right before it first starts.
    setter->SetText(LocalizationSystem::GetLocalizedText(key));
    auto& localized = on.AddComponent<LocalizedText>();
    localized.key = key;
    localized.text = setter;
}

engine::ui::Text& LocalizedLabel(GameObject& on, const std::string& key, const LabelStyle& style) {
    // Created empty because Localize fills in the text straight away.
    engine::ui::Text& label = Label(on, "", style);
    Localize(label, key);
    return label;
}

engine::ui::Button& LocalizedArtButton(GameObject& on, Color color, const std::string& key, float textSize) {
    // The key is passed as the text so that ArtButton makes a label at all; Localize then replaces
    // it with the translation. An empty key gives a button without a label.
    engine::ui::Button& button = ArtButton(on, color, key, textSize);
    if (auto* label = on.GetComponentInChildren<engine::ui::Text>(true)) Localize(*label, key);
    return button;
}

engine::ui::InputField& TypingField(GameObject& box, float caretWidth) {
    auto& face = PanelImage(box, Color::Hex(0xFFFFFF), 36.f);
    face.material().SetFloat(art::kUiOutline, 6.f);
    face.material().SetColor(art::kUiOutlineColor, Color::Hex(0xB9A7F5));
    auto& field = box.AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&face);
    // Keeps the field from restyling the white face when its state changes.
    field.transition = engine::ui::Selectable::Transition::None;
    field.caretColor = colors::Ink;
    field.caretWidth = caretWidth;
    return field;
}

engine::ui::Button& ArtButton(GameObject& on, Color color, const std::string& text, float textSize) {
    auto& face = ArtImage(on, art::ButtonBackground(), true);
    face.material().SetColor(art::kUiColor, color);
    auto& button = on.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    button.transition = engine::ui::Selectable::Transition::Scale;
    button.pressedScale = 0.94f;
    on.AddComponent<ArtButtonLook>().face = &face;
    // Empty text leaves the face bare, with no label child.
    if (!text.empty()) {
        // The label sits on the face, above the lip.
        RectTransform& rt = Fill(on, "Label");
        // The second inset is 16 plus the lip's share of the button's height. That height is read
        // now, so size the button before calling this; a later resize does not move the label.
        rt.Stretch(16, 16 + art::ButtonLipShare() * RectTransform::Of(on)->size().y, 16, 10);
        LabelStyle style;
        style.size = textSize;
        Label(rt.gameObject(), text, style);
    }
    return button;
}

void RaiseToLayer(GameObject& panel, int layer) {
    auto* canvas = panel.GetComponent<engine::ui::Canvas>();
    // An existing canvas is reused, so a panel can be raised again to change its layer.
    if (!canvas) canvas = &panel.AddComponent<engine::ui::Canvas>();
    // Needed for the panel's own sorting order to count instead of the one it would inherit from
    // the canvas above.
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer;
}

}  // namespace pofo::ui
