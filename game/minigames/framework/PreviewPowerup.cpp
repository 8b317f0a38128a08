/*
 * Sets the drawing before showing the image; null hides the image but leaves its last drawing in
 * place.
 */
#include "game/minigames/framework/PreviewPowerup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Image.h"

namespace pofo {

void PreviewPowerup::SetIcon(const engine::Drawing* picture) {
    if (!icon) return;
    if (picture) icon->SetDrawing(*picture);
    icon->gameObject().SetActive(picture != nullptr);
}

}  // namespace pofo
