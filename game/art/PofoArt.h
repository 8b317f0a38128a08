#pragma once
// Pofo, drawn from its body material. The body, the eyes and the mouth are three drawings
// in the same 512 x 512 design box, stacked with the same placement, so blinking and
// lip-sync redraw only their own layer. All three read the same material.
#include <string_view>

#include "engine/render/Drawing.h"
#include "engine/render/Material.h"

namespace pofo::art {

// Material inputs, as the pet's components set them.
inline constexpr std::string_view kPofoHue = "_PofoHue";          // hue shift in turns
inline constexpr std::string_view kDirtyLevel = "_DirtyLevel";    // 0 clean .. 1 filthy
inline constexpr std::string_view kSoapLevel = "_SoapLevel";      // 0 .. 1 foam
inline constexpr std::string_view kHealthyLevel = "_HealthyLevel";  // 1 well .. 0 sick (absent: 1)
inline constexpr std::string_view kGoldSkin = "_GOLDSKIN_ON";
inline constexpr std::string_view kBlackEffect = "_BLACKEFFECT_ON";
inline constexpr std::string_view kHologram = "_HOLOGRAMFX_ON";

// Face inputs.
inline constexpr std::string_view kEyeOpen = "_EyeOpen";     // 1 open .. 0 shut (absent: 1)
inline constexpr std::string_view kEyeHappy = "_EYESHAPPY_ON";  // shut eyes curve up: ^ ^
inline constexpr std::string_view kLook = "_Look";           // vector: pupil shift x, y in -1..1
inline constexpr std::string_view kMouthShape = "_MouthShape";  // a MouthShape value
inline constexpr std::string_view kMouthOpen = "_MouthOpen";    // 0..1 for Talking

enum class MouthShape { Smile = 0, Talking = 1, Sad = 2, Neutral = 3 };

inline constexpr float kPofoDesign = 512.f;

const engine::Drawing& PofoBody();
const engine::Drawing& PofoEyes();
const engine::Drawing& PofoMouth();
// The three layers in one picture (previews, icons of the pet).
const engine::Drawing& PofoWhole();

// Shapes and states, as the pet's saved state numbers them (Circle 0, Square 1, Pexu 2,
// PofoMama 3, Gomb 4; Normal 0, Evil 1, Radioactive 2, Woman 3).
inline constexpr int kPofoShapeCount = 5, kPofoStateCount = 4;

// The body, eyes and mouth of one shape in one state; rtx picks the glossy "ray-traced"
// variant where one exists (else the plain one). Out-of-range values give the plain
// Circle/Normal drawing. Same design box and stacking as PofoBody/PofoEyes/PofoMouth,
// which are Circle/Normal; each shape's feet rest near y 462-470 of the box.
const engine::Drawing& PofoBodyOf(int shape, int state, bool rtx);
const engine::Drawing& PofoEyesOf(int shape, int state, bool rtx);
const engine::Drawing& PofoMouthOf(int shape, int state, bool rtx);
// Every shape has RTX counterparts in Normal, Evil and Radioactive; Woman has none. False
// for out-of-range values.
bool PofoHasRtx(int shape, int state);
// The skibidi-mode body: Pofo's head rising from its comic seat. It takes the body layer's
// place; the Circle eyes and mouth of the state stack on it as on the round body.
const engine::Drawing& PofoSkibidiBody();
// The expired pet, face included.
const engine::Drawing& PofoExpiredBody();
// The evolved forms of the promotional viewer, face included.
int PofoEvolutionFormCount();
// Out-of-range indices are clamped.
const engine::Drawing& PofoEvolutionForm(int index);

// Lip-sync sets the mouth every frame: rounding the amount keeps the cached mouth pictures
// to a handful.
float QuantizeMouthOpen(float amount, int steps = 8);

}  // namespace pofo::art
