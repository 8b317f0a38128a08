#pragma once
// Pieces the species drawings share (inside the companions' art only).
#include "engine/render/Canvas.h"
#include "game/art/ArtKit.h"
#include "game/companions/PetTypes.h"

namespace pofo::art {

struct PetLook {
    Color body, belly, mark;
    int skin = 0;  // 0 Plain, 1 Stripes, 2 Points, 3 Tuxedo, 4 Saddle, 5 Mask, 6 Patch
    PetType type = PetType::Tabby;
    float walk = 0;  // 0..1
};

enum PetSkin { kPlain = 0, kStripes, kPoints, kTuxedo, kSaddle, kMask, kPatch };

// A filled part with a darker outline around it.
void Part(engine::Canvas& c, const engine::Path& path, const engine::Paint& fill, Color outline, float width = 6.f);
// A body-coloured fill shaded from a lighter top to the colour.
engine::Paint Shaded(Color c, float top, float bottom);
Color OutlineOf(Color c);
// Four legs under a body, stepping with the walk phase.
void Legs(engine::Canvas& c, const PetLook& look, float y, float length, float width, Color paw);
// Eyes, muzzle, nose, mouth and blush of a head centred at `h` (facing right).
void Face(engine::Canvas& c, Vec2 h, float scale, Color muzzle, bool whites = false);

void DrawCat(engine::Canvas& c, const PetLook& look);
void DrawDog(engine::Canvas& c, const PetLook& look);
void DrawRaccoon(engine::Canvas& c, const PetLook& look);
void DrawHamster(engine::Canvas& c, const PetLook& look);
void DrawBunny(engine::Canvas& c, const PetLook& look);

}  // namespace pofo::art
