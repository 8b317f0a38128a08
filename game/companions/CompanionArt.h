#pragma once
// The companions' drawings. Each species has one drawing read through its material: the
// three colours, the skin pattern, the look type, the metal overlay of legendaries and the
// walk phase. Accessories and crates have their own pictures.
#include "engine/render/Drawing.h"
#include "game/companions/PetSO.h"

namespace pofo::art {

// The companion drawing's side in world units (Pofo is 6.6).
inline constexpr float kPetWorldSize = 2.4f;

// Material inputs of the companion drawings.
inline constexpr const char* kPetColor1 = "_Color1";
inline constexpr const char* kPetColor2 = "_Color2";
inline constexpr const char* kPetColor3 = "_Color3";
inline constexpr const char* kPetSkin = "_PetSkin";       // float: the pattern's index
inline constexpr const char* kPetType = "_PetType";       // float: the PetType value
inline constexpr const char* kPetGold = "_GOLDSKIN_ON";   // keyword
inline constexpr const char* kPetGoldTex = "_GoldTex";    // float: 0 gold, 1 diamond
inline constexpr const char* kPetWalk = "_Walk";          // float: walk phase 0..1, in quarters
inline constexpr const char* kReplaceColors = "_REPLACE_COLORS_ON";  // keyword

// The drawing of a species (design box 256 x 256, facing right, feet at the bottom).
const engine::Drawing& PetDrawing(PetSpecie specie);
// The pattern index of a skin name, or -1 for an unknown one ("Stripes", "Plain", ...).
int SkinIndex(const std::string& skin);
// Whether the pet's skin and preview pictures exist (an entry without them shows locked).
bool HasPictures(const PetSO& pet);
// Writes the pet's look into a material of its species' drawing.
void ApplyPetLook(engine::Material& material, const PetSO& pet);
// A drawing of the pet alone, for menus (its look baked in).
engine::Drawing PetPreview(PetSpecie specie, const PetSO& pet);

// The accessories on the companion: the same pictures serve the shop and the pet.
inline constexpr int kPetAccessoryCount = 5;
const engine::Drawing& PetAccessory(int index);
// Where accessory `index` sits on a species, in its design box: centre and width.
struct AccessorySpot {
    engine::Vec2 center;
    float width;
};
AccessorySpot AccessoryPlace(PetSpecie specie, int index);

// A crate with the species' colour and face on its front; the front alone for the opening.
engine::Drawing CratePicture(PetSpecie specie, engine::Color color);
engine::Drawing SpecieIcon(PetSpecie specie, engine::Color color);
// The burst of light behind a crate being opened.
const engine::Drawing& RevealGlow();

}  // namespace pofo::art
