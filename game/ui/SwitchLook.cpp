#include "game/ui/SwitchLook.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/art/UiArt.h"

namespace pofo {

void SwitchLook::OnEnable() { at_ = -1; }

void SwitchLook::LateUpdate() {
    if (!toggle) return;
    float target = toggle->isOn() ? 1.f : 0.f;
    // Snaps when first shown, glides after a tap (on the unscaled clock, like all widgets).
    at_ = at_ < 0 ? target : engine::Mathf::MoveTowards(at_, target, engine::Time::unscaledDeltaTime() * 6.f);
    if (knob) knob->SetAnchoredPosition({(at_ * 2.f - 1.f) * travel, 0});
    if (track) {
        engine::Color c = engine::Color::FromBytes(engine::Lerp(offColor, onColor, at_).ToBytes());
        track->material().SetColor(art::kUiColor, c);
    }
}

}  // namespace pofo
