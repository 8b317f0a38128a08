#pragma once
// The pieces every Pofo drawing is built from: the shapes with their face placements, the
// state looks, and the layer routines that the drawing tables and the whole-picture forms
// (skibidi, expired, evolutions) share. Internal to game/art.
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/Path.h"
#include "game/art/ArtKit.h"
#include "game/art/PofoLook.h"

namespace pofo::art {

enum class Form { Circle = 0, Square, Pexu, Mama, Gomb };
enum class Mood { Normal = 0, Evil, Radioactive, Woman };

// Where the face sits on a shape, in the 512 design box.
struct FaceLayout {
    Vec2 eyes[2];
    Vec2 eyeRadii;
    Vec2 mouth;
    float mouthScale = 1.f;
    Vec2 cheeks[2];
    Vec2 cheekRadii;
};

struct ShapeArt {
    const char* name;
    engine::Path outline;
    Vec2 center;  // rays to the outline start here (dirt, foam, horns, bows)
    FaceLayout face;
    Vec2 gloss;
    Vec2 glossRadii;
    float glossAngle;
    // Parts behind the body (fins, hair), on it inside the body's clip (markings, apron),
    // and over its outline (hem, fuse), in the body's colours.
    void (*behind)(engine::Canvas&, const PofoLook&) = nullptr;
    void (*inside)(engine::Canvas&, const PofoLook&) = nullptr;
    void (*onTop)(engine::Canvas&, const PofoLook&) = nullptr;
    std::vector<Vec2> ring;  // the outline flattened, for the rays
};

const ShapeArt& ShapeOf(Form form);

// The point of a shape's outline in a direction from its centre (degrees, 0 = +x, 90 down),
// pushed `out` units further along the ray.
Vec2 OnOutline(const ShapeArt& shape, float degrees, float out = 0.f);

// The material's look with the state's colouring on top.
PofoLook StateLook(const engine::Material& material, Mood mood);

// Layer routines. Each wraps itself in BeginLook/EndLook.
void DrawShapeBody(engine::Canvas& c, const engine::Material& m, const ShapeArt& shape, Mood mood, bool rtx);
void DrawFaceEyes(engine::Canvas& c, const engine::Material& m, const FaceLayout& face, Mood mood, bool rtx);
void DrawFaceMouth(engine::Canvas& c, const engine::Material& m, const FaceLayout& face, Mood mood, bool rtx);

// Body pieces shared by the layer routines and the special forms. DrawDirt expects the
// caller to have clipped to the body.
void DrawDirt(engine::Canvas& c, const ShapeArt& shape, float level);
void DrawFoam(engine::Canvas& c, const ShapeArt& shape, float level);
void DrawCheeks(engine::Canvas& c, const FaceLayout& face, const Color& cheek);
// The state's marks behind the body (glow, horns), inside its clip (shade, hazard spots)
// and over it (badge, bow).
void DrawMoodBehind(engine::Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look);
void DrawMoodInside(engine::Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look);
void DrawMoodOnTop(engine::Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look);
// The "ray-traced" pass: occlusion, rim light and mirrored floor inside the body's clip,
// then reflections and hard specular highlights over it.
void DrawRtxInside(engine::Canvas& c, const ShapeArt& shape, const PofoLook& look);
void DrawRtxOnTop(engine::Canvas& c, const ShapeArt& shape, const PofoLook& look);
void DrawRtxEye(engine::Canvas& c, Vec2 center, Vec2 radii);

// Clothes and props take the whole-body effects too: gold and black tint them.
Color Cloth(const PofoLook& look, Color c);

// A ribbon bow centred at `at`, `size` ~ half its width.
void DrawBow(engine::Canvas& c, Vec2 at, float size, float degrees, const Color& color);

// The face inputs every face layer reads on top of the body's.
std::vector<engine::DrawingInput> EyeInputs();
std::vector<engine::DrawingInput> MouthInputs();
// Everything the three layers read, for the forms drawn as one picture.
std::vector<engine::DrawingInput> WholeInputs();

}  // namespace pofo::art
