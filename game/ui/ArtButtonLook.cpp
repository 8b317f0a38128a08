/*
 * Copies the button's pressed and disabled state into the face's material every frame.
 */
#include "game/ui/ArtButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/art/UiArt.h"

namespace pofo {

void ArtButtonLook::LateUpdate() {
    // Kept once found; until then the search repeats each frame.
    if (!widget_) widget_ = gameObject().GetComponentInParent<engine::ui::Selectable>();
    if (!face || !widget_) return;
    face->material().SetKeyword(art::kUiPressed, widget_->IsPressed());
    face->material().SetKeyword(art::kUiDisabled, !widget_->IsInteractable());
}

}  // namespace pofo
