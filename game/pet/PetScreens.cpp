/*
 * Assembles the pet's screens in code: the builders place rectangles under the canvas, dress them
 * with images and labels, then add the components that run the screen and hand them pointers to
 * the widgets just made. Clicks act on a captured panel pointer or go through a Ref to the mode
 * that owns the screen. Panels that start closed are switched off only once their contents are
 * built, while the expired panel stays active and is hidden through its CanvasGroup.
 * HideWhenExpired should run once per group, since each call adds another component.
 */
#include "game/pet/PetScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"
#include "game/pet/EvolutionPromoMode.h"
#include "game/pet/MicrophoneRepeat.h"
#include "game/pet/NormalPofoUiToHide.h"
#include "game/pet/SpeechRepeater.h"
#include "game/ui/SwitchLook.h"
#include "game/pet/PetArt.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PofoGeneralInfo.h"
#include "game/pet/PofoNameAsk.h"
#include "game/pet/SayNashe.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Shared base for dark text without an outline; callers copy it and override colour, alignment or
// weight for their own label.
LabelStyle InkText(float size) {
    LabelStyle s;
    s.size = size;
    s.color = colors::Ink;
    s.outline = false;
    return s;
}

// Builds the name box in layers: an outlined cream face, then the typed text and the placeholder
// as two children that the InputField is pointed at. The caller keeps the returned field to pass
// on to PofoNameAsk.
engine::ui::InputField& NameField(GameObject& card) {
    RectTransform& box = Place(card, "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {760, 150});
    auto& face = PanelImage(box.gameObject(), colors::Cream, 40.f);
    face.material().SetFloat(art::kUiOutline, 7.f);
    face.material().SetColor(art::kUiOutlineColor, colors::Orange);
    auto& field = box.gameObject().AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&face);
    // The face is the target graphic, but with no transition its look stays the same in every
    // selection state.
    field.transition = engine::ui::Selectable::Transition::None;
    field.caretColor = colors::Title;
    field.caretWidth = 6.f;
    RectTransform& text = Fill(box.gameObject(), "Text");
    // The insets leave 680 by 110 of the 760 by 150 box for text. The placeholder uses the same
    // four values, so the hint appears where typing will start; change both together.
    text.Stretch(40, 20, 40, 20);
    engine::ui::Text& typed = Label(text.gameObject(), "", InkText(72.f));
    typed.richText = false;  // a name is shown as typed
    field.SetTextComponent(&typed);
    RectTransform& hint = Fill(box.gameObject(), "Placeholder");
    hint.Stretch(40, 20, 40, 20);
    LabelStyle hintStyle = InkText(64.f);
    hintStyle.color = Color::Hex(0x3A2A5C, 0.35f);
    hintStyle.bold = false;
    field.SetPlaceholder(&Label(hint.gameObject(), "Nombre...", hintStyle));
    return field;
}

// Makes a square art button with an empty caption and lays the drawing over it as a child. The one
// anchor value is passed twice to Place, so a button anchored to a corner is also measured from
// that same corner of itself.
engine::ui::Button& IconButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, float size, Color color,
                               const engine::Drawing& icon) {
    RectTransform& rt = Place(parent, name, anchor, anchor, pos, {size, size});
    engine::ui::Button& button = ArtButton(rt.gameObject(), color, "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon");
    // The insets scale with the button so the icon keeps its proportions: a size of 200 gives 34,
    // 40, 34 and 24. The second and fourth differ, which sets the glyph slightly off centre.
    glyph.Stretch(size * 0.17f, size * 0.2f, size * 0.17f, size * 0.12f);
    ArtImage(glyph.gameObject(), icon);
    return button;
}

}  // namespace

// Reuses a CanvasGroup already on the object and adds one only when none is there, so the group
// has one afterwards. BuildExpiredPanel depends on that when it fetches the group without a null
// check.
void HideWhenExpired(GameObject& group, bool invert) {
    auto* canvasGroup = group.GetComponent<engine::ui::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &group.AddComponent<engine::ui::CanvasGroup>();
    auto& hide = group.AddComponent<NormalPofoUiToHide>();
    hide.invert = invert;
    hide.canvasGroup = canvasGroup;
}

// Splits the screen in two: the holder stays active and carries PofoNameAsk, while its Panel child
// holds everything visible and starts inactive. The component gets the panel's pointer so it can
// be shown later; switching off the holder instead would take the component down with it.
GameObject& BuildNamingPanel(GameObject& canvas) {
    RectTransform& holder = Fill(canvas, "NameAsk");
    RaiseToLayer(holder.gameObject(), kOverlayLayer);  // the first question, over every panel
    RectTransform& panel = Fill(holder.gameObject(), "Panel");
    SolidImage(panel.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.6f});
    RectTransform& card = Place(panel.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {920, 760});
    PanelImage(card.gameObject(), colors::Cream, 64.f);
    // Centred 10 above the card's top edge and 300 tall, the picture reaches 140 down into the
    // card. The title starts 150 down, which leaves a gap of 10 between them.
    RectTransform& pofo = Place(card.gameObject(), "Pofo", {0.5f, 1}, {0.5f, 0.5f}, {0, 10}, {300, 300});
    ArtImage(pofo.gameObject(), art::PofoWhole());
    RectTransform& title = Place(card.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -150}, {820, 120});
    LabelStyle titleStyle;
    titleStyle.size = 64.f;
    titleStyle.color = colors::Title;
    Label(title.gameObject(), "¿CÓMO SE LLAMA TU POFO?", titleStyle);

    auto& ask = holder.gameObject().AddComponent<PofoNameAsk>();
    ask.inputField = &NameField(card.gameObject());
    RectTransform& ok = Place(card.gameObject(), "OkButton", {0.5f, 0}, {0.5f, 0}, {0, 60}, {460, 160});
    ask.okButton = &ArtButton(ok.gameObject(), colors::Green, "Ok", 72.f);
    // The field starts empty, so there is no name to accept yet.
    ask.okButton->SetInteractable(false);
    ask.pofoNamePanel = &panel.gameObject();
    panel.gameObject().SetActive(false);
    return holder.gameObject();
}

// The icon covers 10 to 130 across the card, and both text rows start at 134 and run to 404 of its
// 420 width. Resizing the icon means moving both rows.
GameObject& BuildProfileCard(GameObject& canvas) {
    RectTransform& card = Place(canvas, "ProfileCard", {0, 1}, {0, 1}, {190, -480}, {420, 150});
    PanelImage(card.gameObject(), colors::Cream, 48.f);
    RectTransform& icon = Place(card.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {10, 0}, {120, 120});
    ArtImage(icon.gameObject(), art::ProfileIcon());
    RectTransform& name = Place(card.gameObject(), "Name", {0, 1}, {0, 1}, {134, -14}, {270, 72});
    LabelStyle nameStyle = InkText(54.f);
    nameStyle.alignment = engine::ui::TextAnchor::MiddleLeft;
    RectTransform& level = Place(card.gameObject(), "Level", {0, 0}, {0, 0}, {134, 14}, {270, 56});
    LabelStyle levelStyle = InkText(44.f);
    levelStyle.color = colors::Title;
    levelStyle.alignment = engine::ui::TextAnchor::MiddleLeft;
    auto& info = card.gameObject().AddComponent<PofoGeneralInfo>();
    // Both labels are created with stand-by text and handed to PofoGeneralInfo, which holds the
    // pointers for later changes.
    info.nameText = &Label(name.gameObject(), PofoGeneralInfo::kNoName, nameStyle);
    info.lvlText = &Label(level.gameObject(), "Nivel 1", levelStyle);
    HideWhenExpired(card.gameObject());
    return card.gameObject();
}

// SayNashe sits on the button's own object and receives the button by pointer; no click listener
// is added here.
GameObject& BuildSpeakButton(GameObject& canvas) {
    engine::ui::Button& button =
        IconButton(canvas, "SpeakButton", {1, 0}, {-120, 130}, 200.f, colors::Sky, art::SpeechIcon());
    auto& say = button.gameObject().AddComponent<SayNashe>();
    say.button = &button;
    HideWhenExpired(button.gameObject());
    return button.gameObject();
}

// Creates two siblings on the canvas, the opening button and the panel, and returns only the
// panel. MicrophoneRepeat sits on the panel and is given the music object, the opening button, the
// switch and its label.
GameObject& BuildVoicePanel(GameObject& canvas, GameObject* music) {
    engine::ui::Button& open =
        IconButton(canvas, "MicroButton", {0, 0}, {36, 250}, 180.f, colors::Rose, art::MicrophoneIcon());
    // Only the opening button is tied to expired mode; the panel itself gets no hiding component
    // here.
    HideWhenExpired(open.gameObject());
    RectTransform& panel = Place(canvas, "VoicePanel", {0.5f, 0}, {0.5f, 0}, {0, 250}, {760, 300});
    PanelImage(panel.gameObject(), colors::Cream, 56.f);
    RectTransform& icon = Place(panel.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {24, 0}, {170, 170});
    ArtImage(icon.gameObject(), art::MicrophoneIcon());
    RectTransform& title = Place(panel.gameObject(), "Title", {0, 1}, {0, 1}, {210, -30}, {420, 90});
    LabelStyle titleStyle = InkText(56.f);
    titleStyle.color = colors::Title;
    Label(title.gameObject(), "REPETIR VOZ", titleStyle);
    auto& repeat = panel.gameObject().AddComponent<MicrophoneRepeat>();
    repeat.musicAudioSource = music;
    repeat.microButton = &open.gameObject();
    repeat.toggle = &BuildSwitch(panel.gameObject(), "Switch", {0, 0}, {0, 0}, {230, 50});
    RectTransform& label = Place(panel.gameObject(), "SwitchLabel", {0, 0}, {0, 0}, {470, 50}, {160, 96});
    LabelStyle labelStyle;
    labelStyle.size = 64.f;
    repeat.toggleText = &Label(label.gameObject(), "NO", labelStyle);
    // Captures nothing and makes a new object with its own SpeechRepeater under the given parent
    // on each call.
    repeat.repeaterTemplate = [](engine::Transform& parent) -> SpeechRepeater& {
        return engine::GameObject::Create("SpeechRepeater", &parent).AddComponent<SpeechRepeater>();
    };
    // Both click handlers below hold this plain pointer, so the panel has to exist for as long as
    // either button can be clicked.
    GameObject* panelObject = &panel.gameObject();
    RectTransform& close = Place(panel.gameObject(), "CloseButton", {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110});
    ArtButton(close.gameObject(), colors::Rose, "X", 58.f).onClick.AddListener([panelObject] {
        panelObject->SetActive(false);
    });
    // The same button opens and closes: it flips the panel's own active flag, whatever the close
    // button last did.
    open.onClick.AddListener([panelObject] { panelObject->SetActive(!panelObject->activeSelf()); });
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

GameObject& BuildExpiredPanel(GameObject& canvas, PlayerExpiredMode& mode) {
    RectTransform& panel = Place(canvas, "ExpiredPanel", {0.5f, 1}, {0.5f, 1}, {0, -520}, {900, 420});
    RaiseToLayer(panel.gameObject(), kOverlayLayer);  // its way back, over any panel that opened
    PanelImage(panel.gameObject(), colors::Cream, 60.f);
    RectTransform& title = Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {820, 200});
    LabelStyle style = InkText(60.f);
    Label(title.gameObject(), "¡Pofo ha caducado!\nSe tomó una poción vencida.", style);
    RectTransform& end = Place(panel.gameObject(), "EndButton", {0.5f, 0}, {0.5f, 0}, {0, 40}, {520, 150});
    // The handler holds a Ref rather than the reference itself, so a click after the mode is gone
    // does nothing.
    engine::Ref<PlayerExpiredMode> owner(&mode);
    ArtButton(end.gameObject(), colors::Green, "REVIVIR", 66.f).onClick.AddListener([owner] {
        if (owner) owner->EndExpiredMode();
    });
    HideWhenExpired(panel.gameObject(), true);
    // Never null here, because HideWhenExpired has just found or added the group.
    auto* group = panel.gameObject().GetComponent<engine::ui::CanvasGroup>();
    // The object stays active but invisible, and it neither reacts to clicks nor keeps them from
    // what lies behind. All three settings belong together: alpha alone would leave an unseen
    // button that can be pressed.
    group->alpha = 0.f;  // shown only in expired mode
    group->interactable = false;
    group->blocksRaycasts = false;
    return panel.gameObject();
}

// Returns the mode component instead of the object, because the caller still has to fill in its
// forms and pet. Both buttons call the mode through a Ref.
EvolutionPromoMode& BuildEvolutionViewer(GameObject& canvas) {
    RectTransform& viewer = Fill(canvas, "Evolution");
    RaiseToLayer(viewer.gameObject(), kOverlayLayer);
    RectTransform& flash = Fill(viewer.gameObject(), "Flash");
    SolidImage(flash.gameObject(), engine::colors::White, false);
    auto& overlay = flash.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The flash covers the whole viewer, so it starts fully transparent and lets clicks through to
    // the buttons.
    overlay.alpha = 0.f;
    overlay.blocksRaycasts = false;
    auto& mode = viewer.gameObject().AddComponent<EvolutionPromoMode>();
    mode.canvasGroup = &overlay;
    engine::Ref<EvolutionPromoMode> owner(&mode);
    RectTransform& evolve = Place(viewer.gameObject(), "EvolveButton", {0.5f, 0}, {0.5f, 0}, {0, 120}, {560, 170});
    ArtButton(evolve.gameObject(), colors::Orange, "EVOLUCIONAR", 64.f).onClick.AddListener([owner] {
        if (owner) owner->Evolve();
    });
    RectTransform& close = Place(viewer.gameObject(), "CloseButton", {1, 1}, {1, 1}, {-40, -660}, {130, 130});
    ArtButton(close.gameObject(), colors::Rose, "X", 64.f).onClick.AddListener([owner] {
        if (owner) owner->Close();
    });
    // Switched off last, with the flash, mode and buttons already connected.
    viewer.gameObject().SetActive(false);
    return mode;
}

}  // namespace pofo
