/*
 * Builds the object trees that the goals' screens are filled into. MakeScreen supplies a hidden
 * panel with a card, and the other helpers hang labels, bars and buttons under whatever parent
 * they are given. GoalRow combines those helpers into one row and returns pointers to its parts
 * for a row component to drive. No state is kept here, and the returned pointers and references do
 * not own what they point to.
 */
#include "game/goals/GoalsScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/art/UiArt.h"
#include "game/goals/GoalSubjects.h"
#include "game/goals/GoalsArt.h"
#include "game/ui/BarLook.h"

namespace pofo::goals_ui {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

Screen MakeScreen(GameObject& canvas, const std::string& name, const std::string& title, Vec2 cardSize, Color titleColor) {
    Screen s;
    s.root = &Fill(canvas, name).gameObject();
    RectTransform& panel = Fill(*s.root, "Panel");
    SolidImage(panel.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.6f});
    s.panel = &panel.gameObject();
    RectTransform& card = Place(panel.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, cardSize);
    PanelImage(card.gameObject(), colors::Cream, 64.f);
    s.card = &card.gameObject();
    LabelStyle style;
    style.size = 86.f;
    style.color = titleColor;
    // The title gives up 130 units on each side. The close button reaches 106 into the card, so a
    // centred title stays 24 clear of it.
    TextAt(card.gameObject(), "Title", {0.5f, 1}, {0, -50}, {cardSize.x - 260, 120}, title, style);
    // Switching this one object on later shows the dimming and the card together; the card itself
    // is never disabled here.
    panel.gameObject().SetActive(false);
    RaiseToLayer(panel.gameObject());  // over the house's buttons, whatever is built after
    return s;
}

engine::ui::Button& CloseButton(GameObject& card, std::function<void()> close) {
    // The pivot is the button's centre, 44 in from the corner, so a 124-wide button sticks out 18
    // past both edges.
    RectTransform& rt = Place(card, "Close", {1, 1}, {0.5f, 0.5f}, {-44, -44}, {124, 124});
    auto& b = ArtButton(rt.gameObject(), colors::Rose, "X", 64.f);
    // Nothing is hidden here on a click; `close` has to do that itself.
    b.onClick.AddListener(std::move(close));
    return b;
}

LabelStyle Ink(float size, engine::ui::TextAnchor alignment) {
    LabelStyle s;
    s.size = size;
    s.color = colors::Ink;
    s.outline = false;
    s.alignment = alignment;
    return s;
}

engine::ui::Text& TextAt(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         const std::string& text, const LabelStyle& style) {
    // The anchor doubles as the pivot, so the offset runs between matching points: {1, 0.5} sets
    // the text's right edge against the parent's right edge.
    RectTransform& rt = Place(parent, name, anchor, anchor, position, size);
    return Label(rt.gameObject(), text, style);
}

// `label` must not be null, as it is written unconditionally. The label is a sibling of the bar
// and is not tied to the slider, so callers update both when progress changes.
engine::ui::Slider& ProgressBar(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                                engine::ui::Text** label) {
    RectTransform& bar = Place(parent, "Slider", anchor, anchor, position, size);
    auto& track = ArtImage(bar.gameObject(), art::BarBackground());
    auto& slider = bar.gameObject().AddComponent<engine::ui::Slider>();
    slider.SetWholeNumbers(true);
    slider.SetInteractable(false);  // progress is shown, not set
    // BarLook points at the image and slider on its own object, so both have to be added before it
    // is wired.
    auto& look = bar.gameObject().AddComponent<BarLook>();
    look.image = &track;
    look.slider = &slider;
    look.color = color;
    LabelStyle style;
    style.size = 34.f;
    RectTransform& text = Place(parent, "Progress", anchor, anchor, position, {size.x, size.y + 10});
    *label = &Label(text.gameObject(), "0/0", style);
    return slider;
}

engine::ui::Button& SmallButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                                Color color, const std::string& text, float textSize) {
    // No listener is attached; the caller adds its own to the returned button.
    RectTransform& rt = Place(parent, name, anchor, anchor, position, size);
    return ArtButton(rt.gameObject(), color, text, textSize);
}

// The texts and coin are starting values for the caller to replace. With the default layout a row
// needs about 882 by 220 units: the description ends at 650 and the right column takes 232, while
// reward and claim stack to 18 + 92 + 94 + 16.
RowParts GoalRow(GameObject& row, const RowLayout& layout) {
    RowParts parts;
    parts.panel = &PanelImage(row, kRowOpen, 44.f);
    parts.description = &TextAt(row, "Description", {0, 1}, {layout.textLeft, -22}, {460, 100}, "",
                                Ink(layout.textSize, engine::ui::TextAnchor::MiddleLeft));
    parts.slider = &ProgressBar(row, {0, 0}, {layout.textLeft, 36}, {430, 48}, layout.barColor, &parts.progress);
    RectTransform& rewardBox = Place(row, "Reward", {1, 1}, {1, 1}, {-22, -18}, {210, 92});
    RectTransform& rewardIcon = Place(rewardBox.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {86, 86});
    parts.rewardIcon = &ArtImage(rewardIcon.gameObject(), art::CoinIcon());
    // Amount and icon fill the box exactly: 124 + 86 = 210.
    parts.reward = &TextAt(rewardBox.gameObject(), "Amount", {1, 0.5f}, {0, 0}, {124, 68}, "0",
                           Ink(44.f, engine::ui::TextAnchor::MiddleRight));
    // Centred on its point, unlike the other parts. At the default 150 it ends at 187, just before
    // the text at 190.
    RectTransform& check = Place(row, "Check", {0, 0}, {0.5f, 0.5f}, layout.checkAt, {74, 74});
    parts.check = &ArtImage(check.gameObject(), art::CheckIcon());
    parts.claim = &SmallButton(row, "Claim", {1, 0}, {-22, 16}, {210, 94}, colors::Green, "COBRAR", 40.f);
    parts.check->gameObject().SetActive(false);
    parts.claim->gameObject().SetActive(false);
    return parts;
}

std::vector<engine::Drawing> PotionPictures() {
    std::vector<engine::Drawing> pictures;
    // Pushed in type order, because the index in the list is the potion type.
    for (int p = 0; p < GoalSubjects::kPotionTypes; ++p) pictures.push_back(art::PotionIcon(p));
    return pictures;
}

}  // namespace pofo::goals_ui
