/*
 * Turns a companion's data into a picture in two steps. ApplyPetLook writes colours, skin, type
 * and metal into a material, and the drawing from PetDrawing reads them back through LookFrom and
 * calls the species' draw function. Legendaries are painted into a layer that is recoloured as
 * metal when it is popped. PetPreview joins both steps into a drawing that no longer depends on
 * the material it is given.
 */
#include "game/companions/CompanionArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "game/art/ArtKit.h"
#include "game/companions/CompanionParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Path;

namespace {

// A name's position is the number stored under kPetSkin and passed on as look.skin, so reordering
// the list changes which pattern each skin gets.
constexpr std::array<const char*, 7> kSkins{"Plain", "Stripes", "Points", "Tuxedo", "Saddle", "Mask", "Patch"};

// Legendaries: every colour of the companion remapped by its lightness onto the metal's ramp,
// the eyes kept dark, then a few glints.
Color MetalColor(const Color& in, Vec2 at, bool diamond) {
    // Transparent pixels pass through untouched, and so do the darkest ones two lines below, which
    // is what keeps the eyes dark.
    if (in.a <= 0.f) return in;
    const float lum = 0.3f * in.r + 0.59f * in.g + 0.11f * in.b;
    if (lum < 0.22f) return in;
    if (!diamond) {
        const Color dark = palette::GoldEdge, mid = palette::Gold, light = palette::GoldLight;
        // Two ramps that meet at 0.6, so there is no step between them. A lightness of 0.41 gives
        // (0.41 - 0.22) / 0.38 = 0.5, halfway from dark to mid.
        Color c = lum < 0.6f ? engine::Lerp(dark, mid, (lum - 0.22f) / 0.38f) : engine::Lerp(mid, light, (lum - 0.6f) / 0.4f);
        return c.WithAlpha(in.a);
    }
    // Facets: diagonal bands that brighten and darken the ice.
    const float band = 0.5f + 0.5f * std::sin((at.x + at.y * 0.6f) * 0.16f);
    // Lightness weighs more than the band, so the shading survives. Lightness 0.8 with band 0.5
    // gives 0.6 + 0.15 = 0.75, the middle of the upper ramp. The sum can reach 1.05, hence the
    // clamp.
    const float t = std::clamp(lum * 0.75f + band * 0.3f, 0.f, 1.f);
    Color c = t < 0.5f ? engine::Lerp(Color::Hex(0x3C7FD6), Color::Hex(0x8FE3FF), t / 0.5f)
                       : engine::Lerp(Color::Hex(0x8FE3FF), Color::Hex(0xF4FDFF), (t - 0.5f) / 0.5f);
    return c.WithAlpha(in.a);
}

void Glints(Canvas& c, bool diamond) {
    const Color glint = diamond ? Color::Hex(0xFFFFFF) : Color::Hex(0xFFFBE0);
    const std::array<std::pair<Vec2, float>, 5> at{{{{60, 70}, 13}, {{214, 62}, 10}, {{36, 170}, 8}, {{226, 160}, 12}, {{150, 40}, 7}}};
    for (auto [p, r] : at) c.Fill(Sparkle(p, r), glint);
}

struct Species {
    const char* name;
    void (*draw)(Canvas&, const PetLook&);
};

// The table is indexed by the enum's value, so its rows must keep the order of PetSpecie. Values
// out of range fall to the nearest end.
const Species& SpeciesOf(PetSpecie s) {
    static const std::array<Species, kPetSpecieCount> all{{{"PetCat", DrawCat},
                                                         {"PetDog", DrawDog},
                                                         {"PetRaccoon", DrawRaccoon},
                                                         {"PetHamster", DrawHamster},
                                                         {"PetBunny", DrawBunny}}};
    return all[size_t(std::clamp(int(s), 0, kPetSpecieCount - 1))];
}

// The inverse of ApplyPetLook. The fallback colours apply when the material has none set, and
// adding 0.5 before the cut to int rounds a stored 2.9999 to 3.
PetLook LookFrom(const Material& m) {
    PetLook look;
    look.body = m.GetColor(kPetColor1, Color::Hex(0xF2A65A));
    look.belly = m.GetColor(kPetColor2, Color::Hex(0xFFE6C7));
    look.mark = m.GetColor(kPetColor3, Color::Hex(0xB5652B));
    look.skin = int(m.GetFloat(kPetSkin, 0) + 0.5f);
    look.type = PetType(int(m.GetFloat(kPetType, 0) + 0.5f));
    look.walk = m.GetFloat(kPetWalk, 0);
    return look;
}

}  // namespace

int SkinIndex(const std::string& skin) {
    for (size_t i = 0; i < kSkins.size(); ++i)
        if (skin == kSkins[i]) return int(i);
    return -1;
}

bool HasPictures(const PetSO& pet) { return SkinIndex(pet.petSkin) >= 0 && !pet.petPreview.empty(); }

void ApplyPetLook(Material& m, const PetSO& pet) {
    m.SetKeyword(kReplaceColors, pet.replaceColors_body);
    // Without replacement the material's colours are left as they are, so a reused material keeps
    // the ones it had.
    if (pet.replaceColors_body) {
        m.SetColor(kPetColor1, pet.petColor_1);
        m.SetColor(kPetColor2, pet.petColor_2);
        m.SetColor(kPetColor3, pet.petColor_3);
    }
    // An unknown skin gives -1, which is raised to 0 and drawn as Plain; HasPictures is the check
    // that tells such a pet apart.
    m.SetFloat(kPetSkin, float(std::max(0, SkinIndex(pet.petSkin))));
    m.SetFloat(kPetType, float(int(pet.petType)));
    const bool legendary = pet.petCategory == PetCategory::Legendary;
    m.SetKeyword(kPetGold, legendary);
    if (legendary) m.SetFloat(kPetGoldTex, pet.overlayTex == "Diamond" ? 1.f : 0.f);
}

// Built on first use and kept in a static slot, so the returned reference stays valid and later
// calls share the same drawing.
const engine::Drawing& PetDrawing(PetSpecie specie) {
    static std::array<std::unique_ptr<engine::Drawing>, kPetSpecieCount> made;
    auto& slot = made[size_t(std::clamp(int(specie), 0, kPetSpecieCount - 1))];
    if (!slot) {
        const Species& s = SpeciesOf(specie);
        auto draw = s.draw;
        slot = std::make_unique<engine::Drawing>();
        slot->name = s.name;
        slot->size = {256, 256};
        // Names every value that LookFrom and the lambda below read from the material; a new one
        // read there belongs in this list too.
        slot->inputs = std::vector<engine::DrawingInput>{{kPetColor1},  {kPetColor2}, {kPetColor3}, {kPetSkin},
                                                         {kPetType},    {kPetGold},   {kPetGoldTex}, {kPetWalk, 0.25f},
                                                         {kReplaceColors}};
        slot->draw = [draw](Canvas& c, const Material& m, Vec2) {
            const PetLook look = LookFrom(m);
            GroundShadow(c, {128, 244}, {78, 10}, 0.35f);
            const bool metal = m.IsKeywordEnabled(kPetGold);
            const bool diamond = m.GetFloat(kPetGoldTex, 0) > 0.5f;
            // The shadow is already on the canvas, so the layer holds the companion alone and only
            // that turns to metal. The glints come after the pop to keep their own colour.
            if (metal) c.PushLayer();
            draw(c, look);
            if (metal) {
                c.PopLayer(1.f, [diamond](const Color& in, Vec2 at) { return MetalColor(in, at, diamond); });
                Glints(c, diamond);
            }
        };
    }
    return *slot;
}

engine::Drawing PetPreview(PetSpecie specie, const PetSO& pet) {
    engine::Drawing base = PetDrawing(specie);
    Material m;
    ApplyPetLook(m, pet);
    auto draw = base.draw;
    engine::Drawing d;
    d.name = base.name + "/" + pet.assetName;
    d.size = base.size;
    // Empty because the lambda ignores the material it is passed and draws with its own captured
    // copy of m.
    d.inputs = std::vector<engine::DrawingInput>{};
    d.draw = [draw, m](Canvas& c, const Material&, Vec2 area) { draw(c, m, area); };
    return d;
}

}  // namespace pofo::art
