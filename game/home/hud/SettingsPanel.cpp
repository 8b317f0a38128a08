/*
 * Builds the settings as a full-canvas dimmed root with a card in the middle, and hands back that
 * root switched off. The small helpers each place one row or label on the card, while
 * BuildSettingsPanel connects the parts: the two switches go to an AudioSettings on the root, and
 * the language buttons to a LanguageChoice on their row. Opening and closing is just the root's
 * active flag, set by the gear, Done, X and the codes button, so all of them must act on the same
 * object.
 */
#include "game/home/hud/SettingsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/art/UiArt.h"
#include "game/home/hud/HudPlugins.h"
#include "game/ui/AudioSettings.h"
#include "game/ui/LanguageChoice.h"
#include "game/ui/ShellArt.h"
#include "game/ui/ShellContent.h"
#include "game/ui/SwitchLook.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTextSetter.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Shared by all the rows so that their labels match; left aligned to start beside the icon
// whatever the translation's length.
LabelStyle RowLabelStyle() {
    LabelStyle style;
    style.size = 48.f;
    style.color = colors::Ink;
    style.outline = false;
    style.alignment = engine::ui::TextAnchor::MiddleLeft;
    return style;
}

// A row of the panel: an icon and a translated label on the left; returns the row.
GameObject& Row(GameObject& panel, const char* name, const engine::Drawing& icon, const std::string& key, float y,
                float labelWidth) {
    RectTransform& r = Place(panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {760, 140});
    RectTransform& iconRect = Place(r.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 110});
    ArtImage(iconRect.gameObject(), icon);
    // The label starts at 126, 16 past the 110 wide icon. `labelWidth` must stop short of the
    // controls on the right of the 760 wide row.
    RectTransform& label = Place(r.gameObject(), "Label", {0, 0.5f}, {0, 0.5f}, {126, 0}, {labelWidth, 110});
    LocalizedLabel(label.gameObject(), key, RowLabelStyle());
    return r.gameObject();
}

// One settings row with a mute switch named `switchName` on the right.
engine::ui::Toggle& MuteRow(GameObject& panel, const char* row, const char* switchName, const engine::Drawing& icon,
                            const std::string& key, float y) {
    // With 390 the label ends at 516, leaving 244 of the row for the switch.
    GameObject& r = Row(panel, row, icon, key, y, 390);
    engine::ui::Toggle& toggle = BuildSwitch(r, switchName, {1, 0.5f}, {1, 0.5f}, {0, 0});
    return toggle;
}

void LanguageRow(GameObject& panel, float y) {
    // A narrower label than the mute rows have: it ends at 326, and the two buttons take 348 to
    // 548 and 560 to 760.
    GameObject& r = Row(panel, "LanguageRow", art::GlobeIcon(), "settings_language", y, 200);
    auto& choice = r.AddComponent<LanguageChoice>();
    const struct {
        const char* name;
        const char* key;
        Language language;
        float x;
    } buttons[] = {{"Spanish", "settings_spanish", Language::SPANISH, -212},
                   {"English", "settings_english", Language::ENGLISH, 0}};
    for (const auto& b : buttons) {
        RectTransform& rect = Place(r, b.name, {1, 0.5f}, {1, 0.5f}, {b.x, 4}, {200, 112});
        // LanguageChoice is given each button with its language, so another language needs just a
        // new entry in the table, and room for it in the row.
        choice.Add(b.language, LocalizedArtButton(rect.gameObject(), colors::Green, b.key, 44.f));
    }
}

void CodesButton(GameObject& panel, GameObject& settings, std::function<bool()> open, float y) {
    RectTransform& rect = Place(panel, "CodesButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {640, 150});
    engine::ui::Button& button = ArtButton(rect.gameObject(), colors::Orange, "");
    RectTransform& icon = Place(rect.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {34, 8}, {112, 112});
    ArtImage(icon.gameObject(), art::GiftIcon());
    RectTransform& label = Fill(rect.gameObject(), "Label");
    // The 150 multiplied here is the button's height from Place above. The lip's share of it is
    // added to the inset to keep the text on the button's face, so a new height must be changed in
    // both places.
    label.Stretch(150, 16 + art::ButtonLipShare() * 150.f, 40, 10);
    LabelStyle style;
    style.size = 60.f;
    LocalizedLabel(label.gameObject(), "menu_codes", style);

    GameObject* settingsObject = &settings;
    // The listener owns its copy of `open`, so the caller's HudPlugins may be gone by the time of
    // the press. The settings pointer stays good because this button lives inside that object.
    button.onClick.AddListener([open = std::move(open), settingsObject] {
        if (!open) {
            engine::Log::Warning("No code panel in this scene");
            return;
        }
        // The code panel takes the screen; without codes the no-internet notice shows over
        // the settings instead.
        if (open()) settingsObject->SetActive(false);
    });
}

// The number is a suffix and not part of the translated text: with version "1.2" the setter adds "
// 1.2" after whatever "version_label" gives. The suffix is set before Localize assigns the key.
void VersionLabel(GameObject& panel, const std::string& version) {
    RectTransform& rect = Place(panel, "Version", {0.5f, 0}, {0.5f, 0}, {0, 18}, {600, 50});
    LabelStyle style;
    style.size = 34.f;
    style.color = Color::Hex(0x3A2A5C, 0.55f);
    style.outline = false;
    style.bold = false;
    auto& text = Label(rect.gameObject(), "", style);
    rect.gameObject().AddComponent<UiTextSetter>().suffix = " " + version;
    Localize(text, "version_label");
}

}  // namespace

GameObject& BuildSettingsPanel(GameObject& canvas, const ShellContent& content, GameObject& openButton,
                        const HudPlugins& plugins) {
    RectTransform& settings = Fill(canvas, "Settings");
    SolidImage(settings.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.55f});
    RectTransform& panel = Place(settings.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 1100});
    PanelImage(panel.gameObject(), colors::Cream, 64.f);
    RectTransform& title = Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -52}, {700, 120});
    LabelStyle titleStyle;
    titleStyle.size = 80.f;
    titleStyle.color = Color::Hex(0x8EC9FF);
    LocalizedLabel(title.gameObject(), content.settingsTitleKey, titleStyle);

    auto& audio = settings.gameObject().AddComponent<AudioSettings>();
    GameObject& p = panel.gameObject();
    // Row centres are 150 apart for rows 140 high, at 300, 150 and 0. The codes button at -170 is
    // 150 high and spans -245 to -95, clear of the language row's end at -70 and of Done, whose
    // top is at -316.
    audio.muteMusic = &MuteRow(p, "MusicRow", "MusicMute", art::MusicIcon(), content.muteMusicKey, 300);
    audio.muteSFX = &MuteRow(p, "SfxRow", "SfxMute", art::SpeakerIcon(), content.muteSfxKey, 150);
    LanguageRow(p, 0);
    CodesButton(p, settings.gameObject(), plugins.openCodes, -170);

    GameObject* panelObject = &settings.gameObject();
    // Captures a pointer by value, as both listeners run long after this function's locals have
    // ended. It is the root, not the card, so the dimming goes away too.
    auto hide = [panelObject] { panelObject->SetActive(false); };
    RectTransform& done = Place(p, "Done", {0.5f, 0}, {0.5f, 0}, {0, 84}, {460, 150});
    LocalizedArtButton(done.gameObject(), colors::Green, content.settingsDoneKey, 62.f).onClick.AddListener(hide);
    RectTransform& close = Place(p, "Close", {1, 1}, {0.5f, 0.5f}, {-44, -44}, {124, 124});
    ArtButton(close.gameObject(), colors::Rose, "X", 64.f).onClick.AddListener(hide);
    VersionLabel(p, plugins.version);
    // `openButton` must already carry a Button, because the result is used unchecked. The HUD's
    // gear gets its one from IconButton.
    openButton.GetComponent<engine::ui::Button>()->onClick.AddListener([panelObject] { panelObject->SetActive(true); });
    settings.gameObject().SetActive(false);
    return settings.gameObject();
}

}  // namespace pofo
