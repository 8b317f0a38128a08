#pragma once
// The framework's own drawings: the pause glyph, the start menu's Pofo, the revive ring and
// the bonus wash (tinted by the material's colour).
#include <vector>

#include "engine/render/Drawing.h"
#include "engine/render/Paint.h"

namespace engine {
class Canvas;
}  // namespace engine

// Defines `const engine::Drawing& Name()`: the picture `paint` draws at `w` x `h`, made once
// and the same whatever the material (it reads no inputs).
#define POFO_MINIGAME_DRAWING(Name, key, w, h, paint)                                             \
    const engine::Drawing& Name() {                                                               \
        static const engine::Drawing d{key, {w, h}, paint, std::vector<engine::DrawingInput>{}};  \
        return d;                                                                                 \
    }

namespace pofo::art {

// The whole `area` in a gradient from its top (offset 0) to its bottom: the skies and backdrops.
void FillDownward(engine::Canvas& canvas, engine::Vec2 area, std::vector<engine::GradientStop> stops);

const engine::Drawing& PauseIcon();
const engine::Drawing& MinigameMascot();
const engine::Drawing& CountdownRing();
const engine::Drawing& BonusWash();
// A game pad: the house's way into the arcade.
const engine::Drawing& ArcadeIcon();
// The one-hit shield: a glassy bubble drawn around the player, and its power-up icon.
const engine::Drawing& ShieldBubble();
const engine::Drawing& ShieldIcon();

}  // namespace pofo::art
