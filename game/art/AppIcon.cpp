#include "game/art/AppIcon.h"

#include <algorithm>

#include "game/art/PofoArt.h"

namespace pofo::art {

engine::Image AppIcon(int pixels) {
    pixels = std::max(pixels, 1);
    // Icon themes expect a little air around the shape; below 24 px every pixel counts.
    int margin = pixels >= 24 ? pixels / 16 : 0;
    int inner = std::max(pixels - 2 * margin, 1);
    engine::Material look;
    look.EnableKeyword(kEyeHappy);
    engine::Image pet = engine::RenderDrawing(PofoWhole(), look, {inner, inner});
    engine::Image icon(pixels, pixels);
    icon.Blend(pet, margin, margin);
    return icon;
}

}  // namespace pofo::art
