/*
 * Builds the hue picker and keeps its slider, its preview and the stored hue in step. On opening,
 * the stored hue flows through Show into the preview and the slider. When the slider moves, the
 * value flows the other way, through SelectColor into PlayerColor and then the preview. The
 * builder creates the widgets first and assigns them to the component afterwards, so the methods
 * check both pointers before use.
 */
#include "game/home/wardrobe/ColorPalette.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Paint.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/home/wardrobe/WardrobeScreen.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

// Repeats the refresh of OnEnable, which has no effect if it runs before the builder has set the
// two pointers.
void ColorPalette::Start() { Show(PlayerColor::GetSavedHue()); }

// Reads the stored hue again at each enabling, so a hue saved elsewhere in the meantime is picked
// up.
void ColorPalette::OnEnable() { Show(PlayerColor::GetSavedHue()); }

// Recolours only the preview itself; storing the hue and recolouring a live pet happen inside
// PlayerColor::SelectColor.
void ColorPalette::SelectColor(float hue) {
    PlayerColor::SelectColor(hue);
    if (img) img->material().SetFloat(art::kPofoHue, hue);
}

void ColorPalette::Show(float hue) {
    if (img) img->material().SetFloat(art::kPofoHue, hue);
    // A notifying set would call SelectColor through the slider's listener and store the hue that
    // was just read.
    if (slider) slider->SetValueWithoutNotify(hue);
}

namespace {

// The slider's track: Pofo's own blue shifted through every hue, left to right, as the
// body shifts it.
const engine::Drawing& HueTrack() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid for the images that use it.
    static const engine::Drawing d{"HueTrack", {720, 80},
                                   [](engine::Canvas& c, const engine::Material&, engine::Vec2) {
                                       std::vector<engine::GradientStop> stops;
                                       const Color base = Color::Hex(0x62C2F6);
                                       // Thirteen stops, each with its position equal to its hue
                                       // shift: stop 3 sits at 0.25 and is shifted by 0.25. The
                                       // gradient blends between neighbours, so fewer stops would
                                       // follow the hue circle less closely.
                                       for (int i = 0; i <= 12; ++i)
                                           stops.push_back({float(i) / 12.f, engine::ShiftHue(base, float(i) / 12.f)});
                                       const engine::Path bar = engine::Path::RoundedRect({8, 14, 704, 52}, 26);
                                       c.Shadow(bar, Color{0, 0, 0, 0.25f}, 6, {0, 4});
                                       // The gradient runs from the bar's left edge at 8 to its
                                       // right edge at 8 + 704 = 712; change it along with the
                                       // rectangle.
                                       c.Fill(bar, engine::Paint::Linear({8, 0}, {712, 0}, stops));
                                       c.Stroke(bar, 5, colors::Ink);
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

const engine::Drawing& Knob() {
    static const engine::Drawing d{"HueKnob", {100, 100},
                                   [](engine::Canvas& c, const engine::Material&, engine::Vec2) {
                                       art::IconShape(c, engine::Path::Circle({50, 50}, 38), 12, 88,
                                                      {art::palette::White, Color::Hex(0xDDE8FF), colors::Ink});
                                       art::Gloss(c, {40, 36}, {12, 6}, -30, 0.8f);
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace

GameObject& BuildColorPalette(GameObject& parent) {
    GameObject& root = Fill(parent, "ColorPalette").gameObject();
    SolidImage(root, Color{0, 0, 0, 0.55f});
    root.AddComponent<RaiseOnEnable>();
    RectTransform& panel = Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {880, 1080});
    PanelImage(panel.gameObject(), colors::Cream, 56.f);
    LabelStyle title;
    title.size = 76.f;
    title.color = colors::Title;
    Label(Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 100}).gameObject(), "COLOR", title);

    RectTransform& stage = Place(panel.gameObject(), "Stage", {0.5f, 1}, {0.5f, 1}, {0, -150}, {560, 560});
    PanelImage(stage.gameObject(), Color::Hex(0xE9E4FF), 280.f);
    RectTransform& preview = Place(stage.gameObject(), "Preview", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {470, 470});
    auto& img = ArtImage(preview.gameObject(), art::PofoWhole());
    img.preserveAspect = true;

    RectTransform& track = Place(panel.gameObject(), "Hue", {0.5f, 0}, {0.5f, 0.5f}, {0, 300}, {720, 80});
    ArtImage(track.gameObject(), HueTrack(), true);
    RectTransform& area = Fill(track.gameObject(), "HandleArea");
    // Insets of 40 on both sides leave 720 - 80 = 640 units of travel, so a hue of 0.25 puts the
    // knob 160 from the area's left edge.
    area.Stretch(40, 0, 40, 0);  // the knob's centre stays on the bar
    RectTransform& handle = Place(area.gameObject(), "Handle", {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    ArtImage(handle.gameObject(), Knob());
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.SetRange(0.f, 1.f);
    slider.SetHandleRect(&handle);

    auto& palette = root.AddComponent<ColorPalette>();
    palette.img = &img;
    palette.slider = &slider;
    // Attached last, after the range and both pointers are set, so that building the slider cannot
    // store a hue.
    slider.onValueChanged.AddListener([&palette](float v) { palette.SelectColor(v); });

    RectTransform& done = Place(panel.gameObject(), "Done", {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {460, 130});
    ArtButton(done.gameObject(), colors::Green, "LISTO", 52.f).onClick.AddListener([&root] { root.SetActive(false); });
    // Hidden once wired; activating the root later runs OnEnable, which loads the stored hue.
    root.SetActive(false);
    return root;
}

}  // namespace pofo
