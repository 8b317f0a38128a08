#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/ShirtArt.h"

namespace pofo::art {

namespace {

enum class Cloth { Plain, Gold, Black, Hologram };

// The body's order: gold wins over black; the hologram lies over either.
Cloth ClothOf(const engine::Material& m) {
    if (m.IsKeywordEnabled(kHologram)) return Cloth::Hologram;
    if (m.IsKeywordEnabled(kGoldSkin)) return Cloth::Gold;
    if (m.IsKeywordEnabled(kBlackEffect)) return Cloth::Black;
    return Cloth::Plain;
}

// Gold leaf: the cloth's light and shade mapped onto the gold ramp.
Color GoldCloth(const Color& c, Vec2) {
    const float lum = engine::Luminance(c);
    Color out = lum < 0.5f ? engine::Lerp(palette::GoldEdge, palette::Gold, lum * 2.f)
                           : engine::Lerp(palette::Gold, palette::GoldLight, (lum - 0.5f) * 2.f);
    out.a = c.a;
    return out;
}

// The black effect: nearly black, a violet sheen where the cloth was light.
Color BlackCloth(const Color& c, Vec2) {
    const float lum = engine::Luminance(c);
    Color out = engine::Lerp(Color::Hex(0x0E0B14), Color::Hex(0x5E5478), lum * lum);
    out.a = c.a;
    return out;
}

Color HologramCloth(const Color& c, Vec2 p) {
    const float lum = std::pow(engine::Luminance(c), 0.8f);
    Color out = engine::Lerp(Color::Hex(0x1670B8), Color::Hex(0xC8FFFF), lum);
    const float phase = std::fmod(std::abs(p.y), 8.f) / 8.f;
    out.a = c.a * 0.75f * (0.6f + 0.4f * std::cos(phase * 6.2831853f));
    return out;
}

}  // namespace

void BeginCloth(engine::Canvas& c, const engine::Material& m) {
    if (ClothOf(m) != Cloth::Plain) c.PushLayer();
}

void EndCloth(engine::Canvas& c, const engine::Material& m) {
    switch (ClothOf(m)) {
        case Cloth::Plain: return;
        case Cloth::Gold: return c.PopLayer(1.f, GoldCloth);
        case Cloth::Black: return c.PopLayer(1.f, BlackCloth);
        case Cloth::Hologram: return c.PopLayer(1.f, HologramCloth);
    }
}

std::vector<engine::DrawingInput> ClothInputs(std::vector<engine::DrawingInput> extra) {
    for (auto k : {kGoldSkin, kBlackEffect, kHologram}) extra.push_back({std::string(k)});
    return extra;
}

}  // namespace pofo::art
