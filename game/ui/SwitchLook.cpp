/*
 * Builds an on/off switch and animates it from its toggle's state. BuildSwitch puts the track
 * image, the toggle and a SwitchLook on one object with the knob as its child, then hands the look
 * pointers to them. From there LateUpdate reads the toggle each frame, so nothing has to notify
 * the look of a change.
 */
#include "game/ui/SwitchLook.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/core/GameObject.h"
#include "game/art/UiArt.h"
#include "game/ui/UiKit.h"

namespace pofo {

// A negative value means "not drawn yet" and makes the next LateUpdate snap, so a reopened panel
// does not show the knob sliding.
void SwitchLook::OnEnable() { at_ = -1; }

void SwitchLook::LateUpdate() {
    if (!toggle) return;
    float target = toggle->isOn() ? 1.f : 0.f;
    // Snaps when first shown, glides after a tap (on the unscaled clock, like all widgets).
    at_ = at_ < 0 ? target : engine::Mathf::MoveTowards(at_, target, engine::Time::unscaledDeltaTime() * 6.f);
    // Maps 0..1 to -travel..travel: with a travel of 54, 0.25 puts the knob at -27. At 6 units a
    // second a full slide takes a sixth of a second.
    if (knob) knob->SetAnchoredPosition({(at_ * 2.f - 1.f) * travel, 0});
    if (track) {
        engine::Color c = engine::Color::FromBytes(engine::Lerp(offColor, onColor, at_).ToBytes());
        track->material().SetColor(art::kUiColor, c);
    }
}

}  // namespace pofo

namespace pofo {

engine::ui::Toggle& BuildSwitch(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 pivot, engine::Vec2 position) {
    using namespace pofo::ui;
    engine::ui::RectTransform& sw = Place(parent, name, anchor, pivot, position, {210, 96});
    auto& track = ArtImage(sw.gameObject(), art::BarBackground(), true);
    track.material().SetFloat(art::kUiFill, 1.f);
    track.material().SetFloat(art::kUiOutline, 5.f);
    auto& toggle = sw.gameObject().AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&track);
    // The look alone colours the track, so the toggle's own transition is off.
    toggle.transition = engine::ui::Selectable::Transition::None;
    // Starts at -54, the off position for the travel of 54 set below; change the two together.
    engine::ui::RectTransform& knob = Place(sw.gameObject(), "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {-54, 0}, {112, 112});
    // Touches pass through the knob to the track, which is the toggle's target.
    PanelImage(knob.gameObject(), Color::Hex(0xFFFFFF), 40.f).raycastTarget = false;
    auto& look = sw.gameObject().AddComponent<SwitchLook>();
    look.toggle = &toggle;
    look.track = &track;
    look.knob = &knob;
    look.travel = 54.f;
    return toggle;
}

}  // namespace pofo
