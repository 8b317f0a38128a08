#include "game/ui/BarLook.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/art/UiArt.h"
#include "game/ui/BarLevel.h"

namespace pofo {

void BarLook::LateUpdate() {
    if (!image) return;
    float fill = level ? level->fillAmount() : slider ? slider->normalizedValue() : image->fillAmount();
    engine::Color c = level ? level->fillColor() : color;
    // Colour to the byte the screen shows; the drawing rounds the fill itself.
    c = engine::Color::FromBytes(c.ToBytes());
    image->material().SetFloat(art::kUiFill, fill);
    image->material().SetColor(art::kUiColor, c);
    shownFill_ = fill;
}

}  // namespace pofo
